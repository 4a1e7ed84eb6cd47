#pragma once
// A multi-line text box that wraps its one long line anywhere (word wrap is quadratic on long
// runs without blanks), keeps no undo history, offers no context menu, and can be locked to
// overtyping: then no paste, drop, drag or middle-button paste can lengthen or shorten it.

#include <QPlainTextEdit>
#include <string>

namespace korvalin {

class TTextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TTextBox(QWidget* parent = nullptr);

  // While locked, the only edits are those the window makes itself.
  void SetOvertypeOnly(bool locked);
  bool OvertypeOnly() const { return OvertypeOnly_; }

  // The text exactly as held, one code point per character, line breaks as "\n".
  std::u32string Text() const;
  QString QText() const;
  // Replaces the whole text when it differs from what the box holds.
  void SetText(const QString& text);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool OvertypeOnly_ = false;
};

}  // namespace korvalin
