#pragma once
// The main window. Data flows one way: on the stage button the window copies the two editable
// texts (input and interleaved) into its TCodingPipeline, calls Step once, and shows the
// pipeline's texts and window state. The window turns key presses into typed characters and
// carries out what the rules of input_rules.h decide about them.
//
// Its parts, one job each: form_main_controls.cpp builds the controls and keyboard commands,
// TFormMainEvents (with TFormMainTyping) routes the user's keys, mouse presses and composed text
// in the text boxes, and TFormMainView shows what each stage of the pipeline holds.

#include <QFont>
#include <QMainWindow>
#include <memory>

#include "pipeline.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korvalin {

class TDialogs;
class TFormBlock;
class TFormMainEvents;
class TFormMainView;
class TClassSetMemory;
class TFormArbeitsblaetter;
class TFormRechenweg;
class TInputHint;
class TShell;
class TTextBox;
class TWindowZoom;
class TZoomMemory;

class TFormMain : public QMainWindow {
  Q_OBJECT

 public:
  // The application-wide help file name, an application property that FormCreate sets.
  static constexpr const char* HelpFileNameProperty = "HelpFileName";

  // `dialogs` and `shell` must outlive the window.
  TFormMain(TDialogs& dialogs, TShell& shell, QWidget* parent = nullptr);
  ~TFormMain() override;

  // The window that Info shows; the application owns it. It follows the window's zoom.
  void SetAboutBox(QWidget* about_box);
  // Where the zoom is kept between starts; `memory` must outlive the window. Applies the zoom
  // kept there. Without a memory the window starts at 100 % and keeps nothing.
  void SetZoomMemory(TZoomMemory* memory);
  // Where the worksheet dialog keeps its last choices; `memory` must outlive the window. Without
  // one the dialog starts with its defaults every time.
  void SetClassSetMemory(TClassSetMemory* memory);

  // The zoom of the window, the about box, the message boxes and the tooltips: 100 to 200 %.
  int ZoomPercent() const;
  // Sets the zoom step at or below `percent`, lowered to the largest step at which the window
  // fits its screen.
  void SetZoomPercent(int percent);
  // "Präsentation": the largest zoom at which the window fits its screen, at any whole percent.
  void SetPresentationZoom();
  bool IsPresentationZoom() const { return Presentation_; }
  // The largest whole percent, and the largest zoom step, at which the window and its frame fit
  // the available area of its screen (100 % where not even that fits).
  int LargestFittingZoom() const;
  int LargestFittingStep() const;

  const TCodingPipeline& Pipeline() const { return Pipeline_; }

  // Controls, named as in the window's design.
  QAction* Hilfe = nullptr;
  QAction* Info = nullptr;
  QAction* Beenden = nullptr;
  TTextBox* MemoEingabe = nullptr;
  QLabel* LabelEingabe = nullptr;
  QPushButton* BitBtnLoeschen = nullptr;
  QLabel* LabelRSC = nullptr;
  TTextBox* MemoInterLeaving = nullptr;
  QLabel* LabelInterleaving = nullptr;
  TTextBox* MemoReInterleaving = nullptr;
  QLabel* LabelReInterleaving = nullptr;
  TTextBox* MemoAusgabe = nullptr;
  QLabel* LabelAusgabe = nullptr;
  QPushButton* BitBtnOk = nullptr;
  QLabel* LabelHinweis = nullptr;
  // Beside the input box: why a typed character was refused, or what an encoding counted.
  QLabel* LabelEingabeHinweis = nullptr;
  TTextBox* MemoRSC = nullptr;
  QGroupBox* GroupBox = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QLineEdit* Edit = nullptr;
  // Explains the repair marks: their colours and their lines.
  TTextBox* Legende = nullptr;
  // Keyboard commands without a control of their own.
  QAction* ZoomIn = nullptr;
  QAction* ZoomOut = nullptr;
  QAction* ZoomReset = nullptr;
  QAction* Praesentation = nullptr;  // F4
  QAction* NextStep = nullptr;       // presses the stage button
  QAction* NextControl = nullptr;
  QAction* PreviousControl = nullptr;
  // F2: the calculation of the code word at the caret, in its own window (created hidden,
  // owned by this window).
  QAction* Rechenweg = nullptr;
  TFormRechenweg* FormRechenweg = nullptr;
  // F8 (and a button of the Rechenweg window): the dialog that writes worksheets for a class
  // (created hidden, owned by this window).
  QAction* Arbeitsblaetter = nullptr;
  TFormArbeitsblaetter* FormArbeitsblaetter = nullptr;
  // F3: the code words as the rows of a table, in their own window (created hidden, owned by
  // this window).
  QAction* Blockansicht = nullptr;
  TFormBlock* FormBlock = nullptr;

 public slots:
  void BitBtnOkClick();
  void BitBtnLoeschenClick();
  void RadioButton1Click();
  void RadioButton2Click();
  void HilfeClick();
  void InfoClick();
  void BeendenClick();
  void RechenwegClick();
  void ArbeitsblaetterClick();
  void BlockansichtClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void FormShow();
  // Building the controls and the keyboard commands (form_main_controls.cpp).
  void CreateControls();
  void CreateKeyboardCommands();
  void ApplyZoom(int percent, bool presentation);

  TDialogs& Dialogs_;
  TShell& Shell_;
  QWidget* AboutBox_ = nullptr;
  std::unique_ptr<TWindowZoom> Zoom_;
  std::unique_ptr<TWindowZoom> AboutBoxZoom_;
  TZoomMemory* ZoomMemory_ = nullptr;
  TCodingPipeline Pipeline_;
  std::unique_ptr<TFormRechenweg> RechenwegWindow_;
  std::unique_ptr<TFormBlock> BlockWindow_;
  QFont RechenwegFont_;        // at 100 %
  QFont ArbeitsblaetterFont_;  // at 100 %
  bool Shown_ = false;
  std::unique_ptr<TInputHint> InputHint_;
  bool Presentation_ = false;
  // Last, so that they go before the controls they work on.
  std::unique_ptr<TFormMainView> View_;
  std::unique_ptr<TFormMainEvents> Events_;
};

}  // namespace korvalin
