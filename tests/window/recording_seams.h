#pragma once
// Recording stand-ins for the message boxes and the desktop shell: instead of blocking on a modal
// box or starting a viewer, they note what the windows asked for, so that a test can compare it.

#include <QList>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "dialogs.h"
#include "shell.h"

namespace korvalin {

class TRecordingDialogs final : public TDialogs {
 public:
  enum class TKind { Error, Information };
  struct TMessage {
    TKind Kind;
    QString Text;
  };

  void ShowError(const QString& text) override { Messages.append({TKind::Error, text}); }
  void ShowInformation(const QString& text) override {
    Messages.append({TKind::Information, text});
  }
  // The file dialog answers with PdfFileName (nothing: cancelled) and notes what it suggested.
  std::optional<QString> AskPdfFileName(const QString& suggested) override {
    SuggestedPdfNames.append(suggested);
    return PdfFileName;
  }
  // The other file dialogs answer with SaveFileName (nothing: cancelled) and note their title.
  std::optional<QString> AskSaveFileName(const QString& title, const QString& suggested,
                                         const QString& /*filter*/) override {
    SaveFileTitles.append(title);
    SuggestedSaveNames.append(suggested);
    return SaveFileName;
  }
  // The print dialog lets AnswerPrint set up the printer and answers with its result; without
  // one it is cancelled.
  bool AskPrintSettings(QPrinter& printer) override {
    ++PrintDialogs;
    return AnswerPrint ? AnswerPrint(printer) : false;
  }

  // One line per box, "Fehler: <text>" or "Informationen: <text>", named after the box titles.
  QStringList Log() const {
    QStringList log;
    for (const TMessage& message : Messages) {
      log.append((message.Kind == TKind::Error ? QStringLiteral("Fehler: ")
                                               : QStringLiteral("Informationen: ")) +
                 message.Text);
    }
    return log;
  }

  QList<TMessage> Messages;
  std::optional<QString> PdfFileName;
  QStringList SuggestedPdfNames;
  std::optional<QString> SaveFileName;
  QStringList SaveFileTitles;
  QStringList SuggestedSaveNames;
  std::function<bool(QPrinter&)> AnswerPrint;
  int PrintDialogs = 0;
};

class TRecordingShell final : public TShell {
 public:
  struct TOpened {
    QString Target;
    TShowMode Mode;
  };

  void Open(const QString& target, TShowMode mode) override { Opened.append({target, mode}); }

  // One line per call, "Normal: <target>" or "Maximized: <target>".
  QStringList Log() const {
    QStringList log;
    for (const TOpened& opened : Opened) {
      log.append((opened.Mode == TShowMode::Normal ? QStringLiteral("Normal: ")
                                                   : QStringLiteral("Maximized: ")) +
                 opened.Target);
    }
    return log;
  }

  QList<TOpened> Opened;
};

}  // namespace korvalin
