#pragma once
// The value exchange between a dialog's controls and its members, in both directions. Each call
// exchanges one control with one member. When saving (controls to members) a refused value shows
// its standard message (caption: the application's name, exclamation icon, OK), then the focus
// moves to the control and an edit's whole text is selected, and the exchange is failed: every
// later call does nothing and returns false, so the members after it keep their values.
//
//   void CMyDlg::DoDataExchange(DataExchange& dx) {
//       dx.Text(1003, m_name, 15);
//       dx.Unsigned32Range(1005, m_strength, 10, 9000);
//       dx.Check(1021, m_hasStatPoints);
//   }
#include <QString>
#include <cstdint>
#include <string>

#include "editing/MainMessages.h"

namespace kestrune {

class CDialog;

// The standard messages (%1, %2 filled in).
inline constexpr const char* kMessageInteger = messages::kInteger.data();
inline constexpr const char* kMessagePositiveInteger = messages::kPositiveInteger.data();
inline constexpr const char* kMessageByte = messages::kByteRange.data();
inline constexpr const char* kMessageRange = messages::kRange.data();
inline constexpr const char* kMessageTextLength = messages::kTooManyCharacters.data();

class DataExchange {
public:
    DataExchange(CDialog& dialog, bool saveAndValidate);

    bool Saving() const { return m_saving; }
    bool Failed() const { return m_failed; }
    CDialog& Dialog() const { return m_dialog; }

    // Text. Saving: longer than maxLength (0 = no limit) is refused with the length message.
    // Showing: also limits the edit's input to maxLength. The std::string form is 8-bit text,
    // one byte per character (Latin-1).
    bool Text(int id, QString& value, int maxLength = 0);
    bool Text(int id, std::string& value, int maxLength = 0);

    // Unsigned 32-bit: digits with blanks or tabs around; anything else (a sign, empty, a value
    // above 4294967295) is refused with "Please enter a positive integer.".
    bool Unsigned32(int id, std::uint32_t& value);
    // The same, then the number is stored and only then compared with min..max (refused with
    // the range message; the value stays in the member).
    bool Unsigned32Range(int id, std::uint32_t& value, std::uint32_t min, std::uint32_t max);

    // Unsigned 8-bit: a parse failure or a number of 256 or more is refused with
    // "Please enter an integer between 0 and 255." and leaves the member unchanged.
    bool Unsigned8(int id, std::uint8_t& value);
    bool Unsigned8Range(int id, std::uint8_t& value, std::uint8_t min, std::uint8_t max);

    // Signed int: optional sign and digits; refused with "Please enter an integer.".
    bool Int(int id, int& value);
    bool IntRange(int id, int& value, int min, int max);

    // Check box: 1 checked, 0 unchecked (2 indeterminate). Showing: a value other than 0, 1
    // or 2 shows as 0.
    bool Check(int id, int& value);
    bool Check(int id, std::uint32_t& value);

    // Drop-down list or list box: the selected index, -1 = none.
    bool ListIndex(int id, int& value);

    // Refuses the control with `message` as the standard messages do (for checks of one's own).
    void Fail(int id, const QString& message);

private:
    bool Active() const { return !m_failed; }

    // One number: shown in decimal, or parsed by `parse` (nothing = refused with `message`).
    template <typename T, typename Parse>
    bool Number(int id, T& value, Parse parse, const char* message);
    // After a number was taken: outside [min, max] is refused with the range message.
    template <typename T>
    bool Within(int id, T value, T min, T max);

    CDialog& m_dialog;
    bool m_saving;
    bool m_failed = false;
};

}  // namespace kestrune
