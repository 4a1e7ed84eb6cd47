#pragma once
// The dialog "Arbeitsblätter": a teacher chooses the task kinds, the level, the number of sheets,
// the seed and the files, and the class set is written as on the command line (through
// class_set_writer.h). It starts with the choices of the last class set written, which a
// TClassSetMemory keeps between starts. It opens window-modal and returns at once; the file
// dialogs and message boxes go through TDialogs.

#include <QDialog>
#include <array>

#include "class_set_memory.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace korvalin {

class TDialogs;

class TFormArbeitsblaetter : public QDialog {
  Q_OBJECT

 public:
  // `dialogs` must outlive the dialog; `memory` too, unless it is null (then nothing is kept).
  TFormArbeitsblaetter(TDialogs& dialogs, TClassSetMemory* memory, QWidget* parent = nullptr);

  // Where the choices are kept between starts; null: nowhere.
  void SetMemory(TClassSetMemory* memory) { Memory_ = memory; }

  // Fills in the remembered choices (or the defaults, with a new seed) and opens the dialog.
  void Start();

  TClassSetChoices Choices() const;
  void SetChoices(const TClassSetChoices& choices);

  // One check box per task kind, in the order of AllTaskKinds.
  std::array<QCheckBox*, AllTaskKinds.size()> CheckKinds{};
  QSpinBox* SpinStufe = nullptr;
  QSpinBox* SpinBlaetter = nullptr;
  QLineEdit* EditSeed = nullptr;
  QPushButton* BitBtnNeuerSeed = nullptr;
  QLineEdit* EditArbeitsblaetter = nullptr;
  QLineEdit* EditLoesungen = nullptr;
  QLineEdit* EditMoodle = nullptr;
  QPushButton* BitBtnArbeitsblaetterDatei = nullptr;
  QPushButton* BitBtnLoesungenDatei = nullptr;
  QPushButton* BitBtnMoodleDatei = nullptr;
  QPushButton* BitBtnSchreiben = nullptr;
  QPushButton* BitBtnAbbrechen = nullptr;

 public slots:
  // Writes the class set; on success keeps the choices and closes, else tells what failed and
  // stays open.
  void accept() override;

 private:
  void CreateControls();
  // "Schreiben" needs a kind, a seed and a file for the sheets.
  void UpdateSchreiben();
  void AskFile(QLineEdit* edit, const QString& title, const QString& filter);

  TDialogs& Dialogs_;
  TClassSetMemory* Memory_;
};

}  // namespace korvalin
