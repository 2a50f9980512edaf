#pragma once
// The main window's edit history: each step the user makes (a value taken, a command, the OK
// of a dialog) is kept as the working state before and after it, on a QUndoStack. Undo and
// redo put one of those states back into the window's state; they never touch a file, and
// they leave alone which file the window works on (m_filePath: a load's or a save's to say).
// A load starts a new history.
#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/SharedImage.h"
#include "charfile/CharacterState.h"

namespace kestrune {

// The working state at one moment. The file image is held apart, so that moments with the
// same bytes share it, and a moment whose bytes differ (only the inventory dialog rewrites
// records) keeps only the runs that differ from a base it shares; the path is not held.
struct StateSnapshot {
    CharacterState values;  // m_fileImage and m_filePath empty
    std::shared_ptr<const SharedImage> image;
};

class EditHistory {
public:
    // `state`: the window's working state. `show`: shows it in the controls after undo or redo
    // put a moment back.
    EditHistory(CharacterState& state, std::function<void()> show);
    ~EditHistory();
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // For the menu entries: canUndoChanged and canRedoChanged.
    QUndoStack& Stack() { return m_stack; }

    // A load: no step to undo or redo, the loaded state is where undoing ends.
    void Clear();

    // One step: everything between BeginStep and EndStep. A step begun inside another belongs
    // to the outer one (a check that moves the focus makes the next field run its check); a
    // step after which the state is as before it is not kept (a refused value, a Cancel).
    void BeginStep();
    void EndStep();
    // The name of the step under way, as Undo and Redo say it ("Strength", "Maximize gold"):
    // the first name given wins, so an outer step keeps its own. The stack's undoText and
    // redoText give it back.
    void NameStep(const QString& name);
    // The step under way took a value that was refused and stays in the state until the user
    // types another: it is no step, and what it changed joins the step that takes the value
    // in its place (undoing that one puts back the state before the refused value).
    void RefuseStep();

    void Undo();
    void Redo();

    // The bytes the steps on the stack keep: their moments' values, runs and bases, each
    // counted once however many steps share it.
    std::size_t HeldBytes() const;

    // The last guard on memory: the oldest steps go beyond this many.
    static constexpr int kMostSteps = 1000;

private:
    friend class SnapshotStep;
    std::shared_ptr<const StateSnapshot> Take();
    void Put(const std::shared_ptr<const StateSnapshot>& snapshot);

    CharacterState& m_state;
    std::function<void()> m_show;
    QUndoStack m_stack;
    int m_depth = 0;
    bool m_refused = false;        // the step under way: RefuseStep
    bool m_carryBefore = false;    // m_before is that of a refused step, for the next one
    bool m_putting = false;  // undo or redo under way: what the window does meanwhile is no step
    QString m_name;          // of the step under way
    std::shared_ptr<const StateSnapshot> m_before;  // of the step under way
    std::shared_ptr<const StateSnapshot> m_latest;  // the newest moment taken or put back
};

// A step for as long as it lives.
class EditStep {
public:
    explicit EditStep(EditHistory& history, const QString& name = {}) : m_history(history) {
        m_history.BeginStep();
        m_history.NameStep(name);
    }
    ~EditStep() { m_history.EndStep(); }
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

private:
    EditHistory& m_history;
};

}  // namespace kestrune
