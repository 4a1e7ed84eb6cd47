#pragma once
// The "Rechenweg" window: the calculation of one code word of the run, step by step. It reads
// the main window's pipeline, asks walkthrough.h for the steps of one word and lays them out as
// HTML; it computes nothing itself. One instance, created hidden with the main window, shown
// and reused for every word; it is not modal.

#include <QWidget>
#include <cstddef>
#include <cstdint>

#include "walkthrough.h"

class QBoxLayout;
class QCheckBox;
class QPrinter;
class QPushButton;
class QTextBrowser;

namespace korvalin {

class TDialogs;
class TPracticePanel;

class TFormRechenweg : public QWidget {
  Q_OBJECT

 public:
  // `pipeline` and `dialogs` must outlive the window.
  TFormRechenweg(const TCodingPipeline& pipeline, TDialogs& dialogs, QWidget* parent = nullptr);

  // Shows word `index` (0-based) of `kind`, and brings the window to the front.
  void ShowWord(TWalkKind kind, std::size_t index);
  // Builds the shown word again from the pipeline's current texts, after a step of the run.
  void Refresh();

  const TWalkthrough& Walkthrough() const { return Walkthrough_; }

  // The walk-through as the window lays it out.
  static QString Html(const TWalkthrough& walkthrough);

  QTextBrowser* TextRechenweg = nullptr;
  // "Selbst rechnen": the shown word's Rechenweg as an exercise, in place of the text.
  TPracticePanel* PracticePanel = nullptr;
  QCheckBox* CheckSelbst = nullptr;
  QPushButton* BitBtnVoriges = nullptr;
  QPushButton* BitBtnNaechstes = nullptr;
  QPushButton* BitBtnCodierung = nullptr;
  QPushButton* BitBtnDecodierung = nullptr;
  QPushButton* BitBtnKopieren = nullptr;
  QPushButton* BitBtnDrucken = nullptr;
  QPushButton* BitBtnPdf = nullptr;
  QPushButton* BitBtnSchliessen = nullptr;
  // Opens the main window's worksheet dialog, for tasks of the kinds this window shows.
  QPushButton* BitBtnArbeitsblaetter = nullptr;

  QPushButton* BitBtnBlock = nullptr;

 signals:
  void ArbeitsblaetterRequested();
  // The shown word's row in the Blockansicht is asked for.
  void BlockViewAsked(std::size_t index);

 public slots:
  void PreviousWord();
  void NextWord();
  void ShowEncoding();
  void ShowDecoding();
  void CopyText();
  void PrintText();
  void SavePdf();
  void SetPractice(bool on);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  // One row of buttons where the screen is wide enough for it, else the two groups one above
  // the other, so that a large zoom pushes no button off the screen.
  void ArrangeButtons();
  void Show(TWalkKind kind, std::size_t index);
  void PrintTo(QPrinter& printer) const;
  // In practice mode, after a button that changed the word: the focus to its first open field.
  void FocusExercise();

  const TCodingPipeline& Pipeline_;
  TDialogs& Dialogs_;
  TWalkthrough Walkthrough_;
  std::uint64_t PracticeRun_ = 0;  // the run whose words the practice session counts
  QBoxLayout* ButtonGroups_ = nullptr;
};

}  // namespace korvalin
