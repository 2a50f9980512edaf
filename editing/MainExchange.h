#pragma once
// The value exchange of the main window's values: the field table's fields, in the order that
// matters (a failing field ends the exchange and later fields are not taken), and the two
// directions over it. The core addresses each field by its key (FieldKey: kestrune-cli and the
// tests type into fields so); the window passes the map of its template, which puts each field
// on its control.
#include <optional>

#include "charfile/CharacterState.h"
#include "editing/MainFields.h"
#include "exchange/Exchange.h"

namespace kestrune {

// Where the exchange puts a field: its control number, or its key.
using FieldAddress = int (*)(MainField field);

// A field's key in the core's exchange, and the field of a key.
constexpr int FieldKey(MainField field) { return int(field); }
std::optional<MainField> FieldOfKey(int key);

// The exchange over `state`, in its order, each field at `address(field)`. The fields point
// into `state`.
ExchangeTable MainExchange(CharacterState& state, FieldAddress address = FieldKey);

// Members to fields: numbers in decimal without separators; a check value other than 0, 1
// or 2 shows as 0; the location list selects entry m_location (none unless it is one).
ControlValues ShowValues(const CharacterState& state, FieldAddress address = FieldKey);

// Fields to members, every field in order; stops at the first failure and returns it.
std::optional<ExchangeFailure> TakeValues(CharacterState& state, const ControlReader& controls,
                                          FieldAddress address = FieldKey);

}  // namespace kestrune
