#include "app/EditHistory.h"

#include <QUndoCommand>
#include <set>
#include <string>
#include <utility>

namespace kestrune {

namespace {

bool SameMoment(const StateSnapshot& a, const StateSnapshot& b) {
    // Take shares the latest moment's image when the bytes are the same.
    return a.values == b.values && a.image == b.image;
}

// The image and the path of a state set aside while the rest is copied, and put back.
class SetAside {
public:
    explicit SetAside(CharacterState& state)
        : m_state(state), m_image(std::exchange(state.m_fileImage, {})),
          m_path(std::exchange(state.m_filePath, {})) {}
    ~SetAside() {
        m_state.m_fileImage = std::move(m_image);
        m_state.m_filePath = std::move(m_path);
    }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

private:
    CharacterState& m_state;
    std::vector<std::uint8_t> m_image;
    std::string m_path;
};

}  // namespace

// One step on the stack: undo puts the moment before it back, redo the moment after it.
class SnapshotStep : public QUndoCommand {
public:
    SnapshotStep(EditHistory& history, std::shared_ptr<const StateSnapshot> before,
                 std::shared_ptr<const StateSnapshot> after)
        : m_history(history), m_before(std::move(before)), m_after(std::move(after)) {}

    void undo() override { m_history.Put(m_before); }
    const StateSnapshot& Before() const { return *m_before; }
    const StateSnapshot& After() const { return *m_after; }
    void redo() override {
        // The stack runs redo when the step is pushed: the state is already the one after it.
        if (m_pushed) m_history.Put(m_after);
        m_pushed = true;
    }

private:
    EditHistory& m_history;
    std::shared_ptr<const StateSnapshot> m_before, m_after;
    bool m_pushed = false;
};

EditHistory::EditHistory(CharacterState& state, std::function<void()> show)
    : m_state(state), m_show(std::move(show)) {
    m_stack.setUndoLimit(kMostSteps);
}

EditHistory::~EditHistory() {
    // The stack empties itself when it goes: that tells nobody anything any more.
    QObject::disconnect(&m_stack, nullptr, nullptr, nullptr);
}

void EditHistory::Clear() {
    m_stack.clear();
    m_before.reset();
    m_latest.reset();
    m_carryBefore = false;
}

std::shared_ptr<const StateSnapshot> EditHistory::Take() {
    // Every class decoded, as every moment is: a table that a load left to decode is no edit.
    EnsureSkillTable(m_state);
    auto snapshot = std::make_shared<StateSnapshot>();
    {
        SetAside aside(m_state);
        snapshot->values = m_state;
    }
    // The same bytes give the same runs over the same base: then the latest image is shared.
    SharedImage image = ShareImage(m_state.m_fileImage, m_latest ? m_latest->image.get() : nullptr);
    if (m_latest && image.base == m_latest->image->base && image.runs == m_latest->image->runs)
        snapshot->image = m_latest->image;
    else
        snapshot->image = std::make_shared<const SharedImage>(std::move(image));
    if (m_latest && SameMoment(*m_latest, *snapshot)) return m_latest;
    return snapshot;
}

void EditHistory::BeginStep() {
    if (m_putting || m_depth++ > 0) return;
    m_refused = false;
    m_name.clear();
    if (std::exchange(m_carryBefore, false)) return;
    m_before = Take();
    m_latest = m_before;
}

void EditHistory::NameStep(const QString& name) {
    if (m_depth > 0 && !m_putting && m_name.isEmpty()) m_name = name;
}

void EditHistory::RefuseStep() {
    if (m_depth > 0) m_refused = true;
}

void EditHistory::EndStep() {
    if (m_putting || m_depth == 0 || --m_depth > 0) return;
    if (m_refused) {
        m_carryBefore = true;
        return;
    }
    std::shared_ptr<const StateSnapshot> after = Take();
    std::shared_ptr<const StateSnapshot> before = std::exchange(m_before, nullptr);
    if (after == before) return;  // nothing changed
    m_latest = after;
    auto* step = new SnapshotStep(*this, std::move(before), std::move(after));
    step->setText(m_name);
    m_stack.push(step);
}

void EditHistory::Undo() {
    if (m_depth > 0 || !m_stack.canUndo()) return;
    m_carryBefore = false;  // a refused value goes with the state it was typed over
    m_stack.undo();
}

void EditHistory::Redo() {
    if (m_depth > 0 || !m_stack.canRedo()) return;
    m_carryBefore = false;
    m_stack.redo();
}

void EditHistory::Put(const std::shared_ptr<const StateSnapshot>& snapshot) {
    m_putting = true;
    std::string path = std::move(m_state.m_filePath);
    m_state = snapshot->values;
    m_state.m_fileImage = snapshot->image->Bytes();
    m_state.m_filePath = std::move(path);
    m_latest = snapshot;
    m_show();
    m_putting = false;
}

std::size_t EditHistory::HeldBytes() const {
    std::set<const void*> counted;
    std::size_t bytes = 0;
    const auto count = [&](const StateSnapshot& moment) {
        if (!counted.insert(&moment).second) return;
        bytes += sizeof(StateSnapshot) + moment.values.m_name.capacity();
        if (!counted.insert(moment.image.get()).second) return;
        bytes += sizeof(SharedImage) + moment.image->RunBytes();
        if (counted.insert(moment.image->base.get()).second) bytes += moment.image->base->size();
    };
    for (int i = 0; i < m_stack.count(); ++i)
        if (const auto* step = dynamic_cast<const SnapshotStep*>(m_stack.command(i))) {
            count(step->Before());
            count(step->After());
        }
    return bytes;
}

}  // namespace kestrune
