// The main window itself: its commands (stage button, clear, mode, help, info, end, Rechenweg),
// its zoom, and its first showing and closing. Its parts are in the form_main_*.cpp files.

#include "form_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QRadioButton>
#include <QToolTip>
#include <algorithm>

#include "dialogs.h"
#include "form_arbeitsblaetter.h"
#include "form_block.h"
#include "form_main_events.h"
#include "form_main_view.h"
#include "form_rechenweg.h"
#include "input_hint.h"
#include "screen_fit.h"
#include "shell.h"
#include "text_box.h"
#include "window_zoom.h"
#include "zoom_memory.h"
#include "zoom_steps.h"

namespace korvalin {

namespace {

QString ToQString(const std::u32string& text) {
  return QString::fromStdU32String(text);
}

}  // namespace

TFormMain::TFormMain(TDialogs& dialogs, TShell& shell, QWidget* parent)
    : QMainWindow(parent), Dialogs_(dialogs), Shell_(shell) {
  CreateControls();
  FormCreate();
}

TFormMain::~TFormMain() = default;

void TFormMain::SetAboutBox(QWidget* about_box) {
  // A box handed over before goes back to the layout it was noted with, so that it can be noted
  // afresh if it comes again.
  if (AboutBoxZoom_ != nullptr) AboutBoxZoom_->Apply(100);
  AboutBox_ = about_box;
  AboutBoxZoom_ =
      about_box != nullptr ? std::make_unique<TWindowZoom>(*about_box, *about_box) : nullptr;
  if (AboutBoxZoom_ != nullptr) AboutBoxZoom_->Apply(ZoomPercent());
}

void TFormMain::SetZoomMemory(TZoomMemory* memory) {
  ZoomMemory_ = nullptr;  // applying the kept zoom keeps nothing new
  if (memory != nullptr) {
    // A kept zoom too large for today's screen is lowered to the largest step that fits.
    const int kept = memory->Load().value_or(100);
    if (kept == PresentationSetting) {
      SetPresentationZoom();
    } else {
      SetZoomPercent(kept);
    }
  }
  ZoomMemory_ = memory;
}

int TFormMain::ZoomPercent() const {
  return Zoom_->Percent();
}

int TFormMain::LargestFittingZoom() const {
  const QSize base = Zoom_->BaseSize();
  const QSize room = RoomOnScreen(*this);
  return korvalin::LargestFittingZoom(base.width(), base.height(), room.width(), room.height());
}

int TFormMain::LargestFittingStep() const {
  return SnappedZoom(LargestFittingZoom());
}

void TFormMain::SetZoomPercent(int percent) {
  ApplyZoom(std::min(SnappedZoom(percent), LargestFittingStep()), false);
}

void TFormMain::SetPresentationZoom() {
  ApplyZoom(LargestFittingZoom(), true);
}

void TFormMain::ApplyZoom(int percent, bool presentation) {
  Presentation_ = presentation;
  // The tooltips' font as it was before any zoom, noted once for the whole program.
  static const QFont ToolTipFont = QToolTip::font();
  Zoom_->Apply(percent);
  if (AboutBoxZoom_ != nullptr) AboutBoxZoom_->Apply(percent);
  // The Rechenweg lays itself out; its text and buttons grow with its font.
  QFont rechenweg_font = RechenwegFont_;
  if (percent != 100) rechenweg_font.setPointSizeF(RechenwegFont_.pointSizeF() * percent / 100.0);
  FormRechenweg->setFont(rechenweg_font);
  QFont arbeitsblaetter_font = ArbeitsblaetterFont_;
  if (percent != 100)
    arbeitsblaetter_font.setPointSizeF(ArbeitsblaetterFont_.pointSizeF() * percent / 100.0);
  FormArbeitsblaetter->setFont(arbeitsblaetter_font);
  Dialogs_.SetZoomPercent(percent);
  QFont tool_tip_font = ToolTipFont;
  if (percent != 100) tool_tip_font.setPointSizeF(ToolTipFont.pointSizeF() * percent / 100.0);
  QToolTip::setFont(tool_tip_font);
  if (ZoomMemory_ != nullptr) ZoomMemory_->Save(presentation ? PresentationSetting : percent);
}

void TFormMain::FormCreate() {
  qApp->setProperty(HelpFileNameProperty, QStringLiteral("Korvalin.chm"));
}

void TFormMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!Shown_) {
    Shown_ = true;
    // The layout's place was drawn for a larger screen than some have.
    KeepOnScreen(*this);
    FormShow();
  }
}

void TFormMain::FormShow() {
  Pipeline_.Start(!RadioButton1->isChecked());
  View_->ApplyWindowState();
}

void TFormMain::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program, also while the about box is open.
  event->accept();
  QApplication::quit();
}

// The word at the caret of the code word box or the de-interleaved box, else the first word.
void TFormMain::RechenwegClick() {
  View_->OpenRechenwegAtCaret();
}

void TFormMain::SetClassSetMemory(TClassSetMemory* memory) {
  FormArbeitsblaetter->SetMemory(memory);
}

void TFormMain::ArbeitsblaetterClick() {
  FormArbeitsblaetter->Start();
}

// The cell of the character at the caret of the focused text box, else the cell chosen before.
void TFormMain::BlockansichtClick() {
  View_->OpenBlockAtCaret();
}

void TFormMain::BitBtnOkClick() {
  Pipeline_.SetInputText(MemoEingabe->Text());
  Pipeline_.SetInterleavedText(MemoInterLeaving->Text());
  const std::u32string refusal = Pipeline_.Step();
  if (!refusal.empty()) {
    Dialogs_.ShowError(ToQString(refusal));
    return;
  }
  View_->ApplyWindowState();
}

void TFormMain::BitBtnLoeschenClick() {
  MemoEingabe->clear();
}

void TFormMain::RadioButton1Click() {
  Pipeline_.SetTwoErrorMode(false);
}

void TFormMain::RadioButton2Click() {
  Pipeline_.SetTwoErrorMode(true);
}

void TFormMain::HilfeClick() {
  const QString help_file = qApp->property(HelpFileNameProperty).toString();
  if (QFileInfo(help_file).isFile()) {
    Shell_.Open(help_file, TShowMode::Normal);
  } else {
    Dialogs_.ShowInformation(QStringLiteral("Die Hilfedatei ") + help_file +
                             QStringLiteral(" ist nicht vorhanden"));
  }
}

void TFormMain::InfoClick() {
  if (AboutBox_ != nullptr && !AboutBox_->isVisible()) AboutBox_->show();
}

void TFormMain::BeendenClick() {
  QApplication::quit();
}

}  // namespace korvalin
