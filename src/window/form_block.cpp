/*
 * Shows the codewords of the coding pipeline as a table in a window of its own, with a text on the
 * stage reached. Refresh pulls the pipeline's state into the model, then sets sizes and text anew
 * and restores the chosen cell. A change of the current cell runs through CurrentChanged, which
 * tells the model the column to mark and announces the cell with CellChosen; F2, Return and a
 * double click announce a row with RechenwegAsked. Sizes depend on one another in a fixed order:
 * ApplyFont sets the rows and columns, sizeHint adds them up, and FitToScreen trims the window.
 */
#include "form_block.h"

#include <QAction>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "accessible_text.h"
#include "block_delegate.h"
#include "block_model.h"

namespace korvalin {

namespace {

// The font of the table at 100 %: fixed-width, so that the columns line up as on the board.
QFont TableFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // ApplyFont multiplies this point size. A font defined in pixels would report -1 there, so a
  // size in points is set here.
  font.setPointSizeF(12);
  return font;
}

// The longest verdict a row can show, to size the verdict column once for all rows.
const QString LongestVerdict =
    QStringLiteral("nicht korrigierbar: eine berechnete Stelle liegt au\u00dferhalb des Wortes");

// A stage without a case of its own gives an empty text.
QString StageText(TBlockStage stage) {
  switch (stage) {
    case TBlockStage::Empty:
      return QStringLiteral(
          "Noch kein Lauf: Text eingeben und \u201eCodieren\u201c dr\u00fccken. Dann steht hier "
          "jedes Codewort als eine Zeile.");
    case TBlockStage::Sent:
      return QStringLiteral(
          "Nach \u201eCodieren\u201c: die gesendeten Codew\u00f6rter, eine Zeile je Wort. "
          "P = Pr\u00fcfzeichen, D = Datenzeichen, die Zahl ist die Stelle im Wort.");
    case TBlockStage::Interleaved:
      return QStringLiteral(
          "Nach \u201eInterleaving\u201c: gesendet wird Spalte f\u00fcr Spalte. Die kleine Zahl "
          "ist der Platz des Zeichens im gesendeten Text; die Spalte des gew\u00e4hlten Zeichens "
          "ist hervorgehoben.");
    case TBlockStage::Received:
      return QStringLiteral(
          "Nach \u201eInterleaving retour\u201c: die empfangenen W\u00f6rter. \u00dcberschriebene "
          "Zeichen sind markiert wie im Hauptfenster.");
    case TBlockStage::Decoded:
      return QStringLiteral(
          "Nach \u201eDecodieren\u201c: die W\u00f6rter, wie der Decoder sie hinterlassen hat, mit "
          "den Markierungen des Hauptfensters; rechts das Ergebnis je Wort.");
  }
  return {};
}

}  // namespace

// Qt::Window makes this a separate window even when it has a parent. The model must exist before
// CreateControls, which puts it into the table and reads its stage.
TFormBlock::TFormBlock(const TCodingPipeline& pipeline, QWidget* parent)
    : QWidget(parent, Qt::Window), Model_(new TBlockModel(pipeline, this)) {
  CreateControls();
}

TFormBlock::~TFormBlock() = default;

void TFormBlock::CreateControls() {
  setObjectName(QStringLiteral("FormBlock"));
  setWindowTitle(QStringLiteral("Blockansicht"));
  LabelStufe = new QLabel(this);
  LabelStufe->setObjectName(QStringLiteral("LabelStufe"));
  LabelStufe->setWordWrap(true);
  LabelStufe->setTextFormat(Qt::PlainText);

  TableBlock = new QTableView(this);
  TableBlock->setObjectName(QStringLiteral("TableBlock"));
  TableBlock->setModel(Model_);
  // setItemDelegate does not take ownership, so the table is made the delegate's parent.
  Delegate_ = new TBlockDelegate(TableBlock);
  TableBlock->setItemDelegate(Delegate_);
  TableBlock->setSelectionMode(QAbstractItemView::SingleSelection);
  TableBlock->setSelectionBehavior(QAbstractItemView::SelectItems);
  TableBlock->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TableBlock->setWordWrap(false);
  TableBlock->setCornerButtonEnabled(false);
  // Every row and column the same size: the header needs no look at the million cells.
  for (QHeaderView* header : {TableBlock->horizontalHeader(), TableBlock->verticalHeader()}) {
    // Fixed sections cannot be dragged by the user; their sizes come from ApplyFont.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(true);
  }
  TableBlock->horizontalHeader()->setStretchLastSection(false);
  // Lets eventFilter see the Return key before the table does.
  TableBlock->installEventFilter(this);
  Describe(TableBlock, QStringLiteral("Codew\u00f6rter als Tabelle"),
           QStringLiteral("Eine Zeile je Codewort, eine Spalte je Stelle des Worts; F2 oder "
                          "Doppelklick zeigt den Rechenweg des Worts"));
  Describe(LabelStufe, QStringLiteral("Stufe"), QStringLiteral("Was die Tabelle gerade zeigt"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LabelStufe);
  layout->addWidget(TableBlock, 1);

  // The selection model comes into being with setModel, so this connection must follow it.
  connect(TableBlock->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TFormBlock::CurrentChanged);
  // The model replaces its selection model's contents on a reset, not the object itself.
  connect(TableBlock, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    // Any column will do, the verdict too, since just the row is passed on.
    if (index.isValid()) emit RechenwegAsked(static_cast<std::size_t>(index.row()));
  });

  // The actions belong to the window and not to a menu. Their shortcuts work wherever the focus is
  // within this window, and not in the program's other windows.
  const auto command = [this](const char* name, std::initializer_list<QKeySequence> keys,
                              auto slot) {
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(QList<QKeySequence>(keys));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
  };
  command("Rechenweg", {QKeySequence(Qt::Key_F2)}, [this] { AskRechenweg(); });
  // On keyboards where plus is typed as Shift and the equals key, Ctrl with that key zooms in
  // without Shift.
  command("ZoomIn", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
          [this] { SetZoomPercent(ZoomPercent_ + ZoomStepPercent); });
  command("ZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
          [this] { SetZoomPercent(ZoomPercent_ - ZoomStepPercent); });
  command("ZoomReset", {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { SetZoomPercent(100); });
  // Unlike a QDialog, a plain QWidget does not close on Escape by itself.
  command("Schliessen", {QKeySequence(Qt::Key_Escape)}, [this] { close(); });

  // The order counts: ApplyFont scales BaseFont_, and sizeHint needs the section sizes and the
  // text that the next two calls set.
  BaseFont_ = TableFont();
  ApplyFont();
  ShowStage();
  resize(sizeHint());
}

void TFormBlock::ShowBlock() {
  Refresh();
  // An open window keeps the size the user gave it; a hidden one is fitted to the refreshed table.
  if (!isVisible()) resize(sizeHint());
  show();
  // The window manager's frame can be measured only once the window is shown.
  FitToScreen();
  raise();
  activateWindow();
  TableBlock->setFocus();
}

void TFormBlock::Refresh() {
  // Read before the model is refreshed, because the reset clears the table's current cell.
  const std::optional<TCellPlace> chosen = CurrentCell();
  Model_->Refresh();
  ApplyFont();
  ShowStage();
  const bool still_there = chosen && Model_->Table().Cell(*chosen).Present &&
                           static_cast<int>(chosen->Column) < Model_->columnCount();
  // SelectCell announces the cell through CurrentChanged. A reset clears the selection without a
  // signal, so the loss of the cell has to be announced here.
  if (still_there) {
    SelectCell(*chosen);
  } else {
    emit CellChosen(std::nullopt);
  }
  // A table that has grown (the verdict column, longer send numbers) widens the window as far as
  // the screen allows.
  if (isVisible() && width() < sizeHint().width()) {
    // Only the width grows; the height stays as the user left it.
    resize(sizeHint().width(), height());
    FitToScreen();
  }
}

void TFormBlock::SelectCell(TCellPlace place) {
  const QModelIndex index =
      Model_->index(static_cast<int>(place.Row), static_cast<int>(place.Column));
  // A place outside the table gives an invalid index and changes nothing.
  if (!index.isValid()) return;
  TableBlock->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  TableBlock->scrollTo(index);
}

std::optional<TCellPlace> TFormBlock::CurrentCell() const {
  const QModelIndex index = TableBlock->currentIndex();
  // The verdict column holds no character of the codeword, so it counts as no cell. While there is
  // no such column, the empty optional equals no column number.
  if (!index.isValid() || Model_->VerdictColumn() == index.column()) return std::nullopt;
  return TCellPlace{static_cast<std::size_t>(index.row()),
                    static_cast<std::size_t>(index.column())};
}

void TFormBlock::CurrentChanged() {
  const std::optional<TCellPlace> place = CurrentCell();
  Model_->SetReadColumn(place ? std::optional<int>(static_cast<int>(place->Column)) : std::nullopt);
  emit CellChosen(place);
}

// Goes by the row of the current index and not by CurrentCell, so it also works from the verdict
// column. With nothing selected the first word is taken; an empty table emits nothing.
void TFormBlock::AskRechenweg() {
  const QModelIndex index = TableBlock->currentIndex();
  if (Model_->rowCount() == 0) return;
  emit RechenwegAsked(index.isValid() ? static_cast<std::size_t>(index.row()) : 0);
}

void TFormBlock::SetZoomPercent(int percent) {
  percent = std::clamp(percent, MinZoomPercent, MaxZoomPercent);
  // Rounds down to a whole number of steps above the minimum. With a minimum of 50 and a step of
  // 20, say, 125 would lose 75 % 20 = 15 and become 110.
  percent -= (percent - MinZoomPercent) % ZoomStepPercent;
  if (percent == ZoomPercent_) return;
  ZoomPercent_ = percent;
  ApplyFont();
  // Larger type asks for a larger window, as far as the screen allows.
  if (isVisible()) resize(size().expandedTo(sizeHint()));
  FitToScreen();
}

void TFormBlock::ApplyFont() {
  QFont font = BaseFont_;
  // Scaled from the base font and not from the current one, so repeated zooming adds up no
  // rounding: 12 points at 150 % are 18.
  font.setPointSizeF(BaseFont_.pointSizeF() * ZoomPercent_ / 100.0);
  TableBlock->setFont(font);
  QFont label_font = LabelStufe->font();
  // The text stops growing at 200 %, which leaves the room to the table at higher zoom.
  label_font.setPointSizeF(QWidget::font().pointSizeF() * std::min(ZoomPercent_, 200) / 100.0);
  LabelStufe->setFont(label_font);

  const QFontMetrics metrics(font);
  QFont small = font;
  small.setPointSizeF(font.pointSizeF() * 0.55);
  const QFontMetrics small_metrics(small);
  // Send numbers take up room from the interleaved stage on.
  const bool numbers =
      Model_->Table().Stage() != TBlockStage::Empty && Model_->Table().Stage() != TBlockStage::Sent;
  // As many eights as the cell count has digits: 40 rows of 31 columns are 1240 cells, so "8888"
  // is measured. The cast makes the product a qsizetype, as a long text could exceed an int.
  const QString widest_number = QString(
      QString::number(Model_->rowCount() * static_cast<qsizetype>(Model_->Table().Columns()))
          .size(),
      QLatin1Char('8'));
  // Room for the character, its send number and the column's head ("D11").
  const int width = std::max({metrics.horizontalAdvance(QLatin1Char('W')) * 2,
                              numbers ? small_metrics.horizontalAdvance(widest_number) + 6 : 0,
                              metrics.horizontalAdvance(QStringLiteral("D88")) + 8});
  // One and a half lines for the character, plus a small line for the number: heights of 20 and 11
  // give 30 + 11 = 41.
  const int height = metrics.height() * 3 / 2 + (numbers ? small_metrics.height() : 0);
  QHeaderView* columns = TableBlock->horizontalHeader();
  QHeaderView* rows = TableBlock->verticalHeader();
  columns->setFont(font);
  rows->setFont(font);
  // The style's own minimum would otherwise hold the sections above the wanted size at low zoom.
  columns->setMinimumSectionSize(1);
  rows->setMinimumSectionSize(1);
  columns->setDefaultSectionSize(width);
  rows->setDefaultSectionSize(height);
  // The verdicts in the window's own font, as large as the characters.
  QFont verdict_font = QWidget::font();
  verdict_font.setPointSizeF(font.pointSizeF());
  Delegate_->SetVerdictFont(verdict_font);
  // Must follow setDefaultSectionSize, which resizes this column along with the others. A new
  // verdict longer than LongestVerdict has to replace that constant, or it will not fit.
  if (const std::optional<int> verdict = Model_->VerdictColumn()) {
    columns->resizeSection(
        *verdict, QFontMetrics(verdict_font).horizontalAdvance(LongestVerdict) + width / 2);
  }
}

void TFormBlock::ShowStage() {
  LabelStufe->setText(StageText(Model_->Table().Stage()) +
                      QStringLiteral(" F2 oder Doppelklick: Rechenweg des Worts. Strg+Plus/Minus: "
                                     "Schriftgr\u00f6\u00dfe."));
}

// Relies on section sizes already set by ApplyFont; called earlier, it would measure the style's
// defaults.
QSize TFormBlock::sizeHint() const {
  // The whole table where it fits, else as much as the screen holds.
  const QHeaderView* columns = TableBlock->horizontalHeader();
  const QHeaderView* rows = TableBlock->verticalHeader();
  const int frame = 2 * TableBlock->frameWidth();
  // Room for both scroll bars is included, so that one appearing does not cover cells and call up
  // the other.
  const int table_width = rows->sizeHint().width() + columns->length() + frame +
                          TableBlock->verticalScrollBar()->sizeHint().width();
  // A table of 3 rows still gets the height of 8, and one of 40 gets 16 and scrolls.
  const int shown_rows = std::clamp(Model_->rowCount(), 8, 16);
  const int table_height = columns->sizeHint().height() + shown_rows * rows->defaultSectionSize() +
                           frame + TableBlock->horizontalScrollBar()->sizeHint().height();
  const QMargins margins = layout()->contentsMargins();
  QSize size(std::max(table_width, 480) + margins.left() + margins.right(),
             table_height + LabelStufe->sizeHint().height() + layout()->spacing() + margins.top() +
                 margins.bottom());
  if (const QScreen* shown_on = screen())
    size = size.boundedTo(shown_on->availableGeometry().size());
  return size;
}

void TFormBlock::FitToScreen() {
  const QScreen* shown_on = screen();
  if (shown_on == nullptr) return;
  const QRect available = shown_on->availableGeometry();
  // The frame the window manager adds, where there is one.
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize room = available.size() - frame;
  if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
  QRect placed = frameGeometry();
  // With 0 to 1919 available and a window 800 wide, left may go up to 1919 - 800 + 1 = 1120. The
  // inner max keeps the upper limit from falling below the lower one, which std::clamp does not
  // allow; an oversized window then sits at the left edge.
  placed.moveLeft(std::clamp(placed.left(), available.left(),
                             std::max(available.left(), available.right() - placed.width() + 1)));
  placed.moveTop(std::clamp(placed.top(), available.top(),
                            std::max(available.top(), available.bottom() - placed.height() + 1)));
  // move() places the outer frame, the same rectangle that was fitted above.
  if (placed.topLeft() != frameGeometry().topLeft()) move(placed.topLeft());
}

// Covers Escape, the close button and hide() alike, so that listeners drop their mark. The table
// keeps its current cell, and the Refresh in ShowBlock announces it again.
void TFormBlock::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit CellChosen(std::nullopt);
}

bool TFormBlock::eventFilter(QObject* watched, QEvent* event) {
  // Return opens the Rechenweg as F2 does; the table itself would do nothing with it.
  if (watched == TableBlock && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Key_Return is the main key, Key_Enter the one on the number pad.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      AskRechenweg();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace korvalin
