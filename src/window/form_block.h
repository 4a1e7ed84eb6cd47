#pragma once
// The "Blockansicht" window: the run as the board picture, the code words as the rows of a
// table (TBlockModel) that follows the stages of the run. One instance, created hidden with the
// main window, shown and reused; not modal, resizable, never larger than the screen, with a font
// size of its own up to 300 % for a projector. It tells the main window which cell is chosen and
// which word's Rechenweg is asked for, and lets the main window choose a cell.

#include <QWidget>
#include <optional>

#include "block_table.h"

class QLabel;
class QTableView;

namespace korvalin {

class TBlockDelegate;
class TBlockModel;

class TFormBlock : public QWidget {
  Q_OBJECT

 public:
  static constexpr int MinZoomPercent = 100;
  static constexpr int MaxZoomPercent = 300;
  static constexpr int ZoomStepPercent = 25;

  // `pipeline` must outlive the window.
  explicit TFormBlock(const TCodingPipeline& pipeline, QWidget* parent = nullptr);
  ~TFormBlock() override;

  // Shows the window with the pipeline's current state and brings it to the front.
  void ShowBlock();
  // Takes the pipeline's current state; the chosen cell stays chosen where the table still has it.
  void Refresh();
  // Makes the cell at `place` the chosen one and scrolls it into view.
  void SelectCell(TCellPlace place);
  // The chosen cell, if any.
  std::optional<TCellPlace> CurrentCell() const;

  int ZoomPercent() const { return ZoomPercent_; }
  void SetZoomPercent(int percent);

  TBlockModel& Model() const { return *Model_; }

  QLabel* LabelStufe = nullptr;
  QTableView* TableBlock = nullptr;

 signals:
  // The chosen cell changed (no value: none is chosen, or the window was closed).
  void CellChosen(std::optional<korvalin::TCellPlace> place);
  // The Rechenweg of code word `row` (0-based) is asked for: F2, Return or a double-click.
  void RechenwegAsked(std::size_t row);

 public:
  QSize sizeHint() const override;

 protected:
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void ApplyFont();
  void ShowStage();
  void CurrentChanged();
  void AskRechenweg();
  // Shrinks the window into the screen's available area.
  void FitToScreen();

  TBlockModel* Model_ = nullptr;
  TBlockDelegate* Delegate_ = nullptr;
  QFont BaseFont_;
  int ZoomPercent_ = 100;
};

}  // namespace korvalin
