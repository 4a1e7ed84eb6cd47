#pragma once
// "Selbst rechnen" in the Rechenweg window: one word's exercise (practice_sheet.h) laid out as
// rows of a step's text and an input per field, with a hint button per field, the tally of the
// word and of the session at the top. Enter checks the field and moves on when it is right;
// Ctrl+H takes the next hint of the field that has the focus. Every rule lives in the sheet: this
// panel passes the keys on and shows what the sheet says.

#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "practice_sheet.h"

class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace korvalin {

class TPracticePanel : public QWidget {
  Q_OBJECT

 public:
  explicit TPracticePanel(QWidget* parent = nullptr);
  ~TPracticePanel() override;

  // Shows `exercise`. The same word again (after a step of the run that left it as it was) keeps
  // its answers; another word starts a fresh sheet, and the tally of the one before goes into the
  // session's.
  void ShowExercise(TPracticeExercise exercise);
  // Starts a new session: its tally begins at 0 with the word shown.
  void StartSession();

  const TPracticeSheet& Sheet() const { return Sheet_; }
  TPracticeTally SessionTally() const;

  // Puts the focus into the first open field (or the panel, when every field is done).
  void FocusFirstOpen();
  // The first and the last control of the exercise in the Tab order: the window puts them
  // between its other controls.
  QWidget* FirstFocus() const;
  QWidget* LastFocus() const;

  // The exercise with its fields as they stand, for the printer and the clipboard.
  QString Html() const;
  QString PlainText() const;

  // The controls of field `i`, for the tests and screen readers.
  QLineEdit* FieldEdit(std::size_t i) const { return Rows_[i].Edit; }
  QToolButton* HintButton(std::size_t i) const { return Rows_[i].Hint; }
  QLabel* FeedbackLabel(std::size_t i) const { return Rows_[i].Feedback; }
  QLabel* CostLabel(std::size_t i) const { return Rows_[i].Cost; }
  QLabel* HintLabel(std::size_t i) const { return Rows_[i].Hints; }
  QScrollArea* Scroll() const { return Scroll_; }

  QLabel* LabelTally = nullptr;

 public slots:
  // The next hint of the field that has the focus.
  void HintForFocusedField();

 private:
  struct TRow {
    QLineEdit* Edit = nullptr;
    QToolButton* Hint = nullptr;
    QLabel* Cost = nullptr;
    QLabel* Feedback = nullptr;
    QLabel* Hints = nullptr;
  };

  void Build();
  void CheckField(std::size_t i);
  void TakeHint(std::size_t i);
  void ShowField(std::size_t i);
  void ShowTally();
  // The cost of the next hint shows at the field that has the focus, where it can be taken.
  void ShowCosts();
  void ShowReachedTexts();
  std::optional<std::size_t> FocusedField() const;

  TPracticeSheet Sheet_{TPracticeExercise{}};
  TPracticeTally Earlier_;  // the words of this session before the one shown
  QScrollArea* Scroll_ = nullptr;
  QWidget* Content_ = nullptr;
  std::vector<TRow> Rows_;
  // The texts shown only once the fields before them are done, with their items.
  std::vector<std::pair<QLabel*, TPracticeItem>> WhenReached_;
};

}  // namespace korvalin
