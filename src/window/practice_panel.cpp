/*
 * Turns the calculation of a word into an exercise with input fields and keeps the display in step
 * with Sheet_, which holds answers, hints and statuses. Build lays out the rows, and a row's index
 * in Rows_ is its field's index in the sheet. An answer or a hint goes to the sheet first; then
 * the field, the tally, the conditional texts and the hint offers are drawn again from it. Words
 * left behind are summed in Earlier_, and the session's total is that sum plus the sheet on show.
 */
#include "practice_panel.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>

#include "walkthrough_html.h"

namespace korvalin {

namespace {

QString Q(const std::u32string& text) {
  return QString::fromStdU32String(text);
}

// Plain text is the default, so a "<" in a prompt or an answer is shown as it stands. A caller
// that asks for rich text has to escape what it inserts.
QLabel* TextLabel(const QString& text, QWidget* parent, Qt::TextFormat format = Qt::PlainText) {
  auto* label = new QLabel(parent);
  label->setTextFormat(format);
  label->setText(text);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// How a done field is marked: solved and shown stay apart.
QString StatusMark(TFieldStatus status) {
  switch (status) {
    case TFieldStatus::Open:
      return {};
    case TFieldStatus::FirstTry:
      return QStringLiteral("\u2713 gel\u00f6st auf Anhieb. ");
    case TFieldStatus::AfterTries:
      return QStringLiteral("\u2713 gel\u00f6st nach weiteren Versuchen. ");
    case TFieldStatus::AfterHint:
      return QStringLiteral("\u2713 gel\u00f6st mit Hinweis. ");
    case TFieldStatus::Shown:
      return QStringLiteral("Gezeigt, nicht gel\u00f6st. ");
  }
  return {};
}

// The caption names what the next press gives: with 0 hints taken the first hint, with 1 the
// second, and from 2 on the solution.
QString HintCaption(int hints_taken) {
  switch (hints_taken) {
    case 0:
      return QStringLiteral("Hinweis 1");
    case 1:
      return QStringLiteral("Hinweis 2");
    default:
      return QStringLiteral("L\u00f6sung zeigen");
  }
}

}  // namespace

TPracticePanel::TPracticePanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PracticePanel"));
  LabelTally = new QLabel(this);
  LabelTally->setObjectName(QStringLiteral("LabelTally"));
  LabelTally->setWordWrap(true);
  LabelTally->setTextFormat(Qt::PlainText);
  LabelTally->setAccessibleName(QStringLiteral("Bilanz"));
  Scroll_ = new QScrollArea(this);
  Scroll_->setObjectName(QStringLiteral("ScrollPractice"));
  Scroll_->setWidgetResizable(true);
  // The table of a word needs its width; at a large zoom it scrolls rather than being cut off.
  Scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Keeps the scroll area itself out of the Tab order, so that Tab does not stop at it.
  Scroll_->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(LabelTally);
  layout->addWidget(Scroll_, 1);
  auto* hint = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
  // The shortcut works only while the focus is in the panel or one of its children; elsewhere in
  // the window Ctrl+H gives no hint.
  hint->setContext(Qt::WidgetWithChildrenShortcut);
  connect(hint, &QShortcut::activated, this, &TPracticePanel::HintForFocusedField);
  connect(qApp, &QApplication::focusChanged, this, &TPracticePanel::ShowCosts);
  // Comes last because it fills LabelTally and Scroll_, which must exist by then.
  Build();
}

TPracticePanel::~TPracticePanel() {
  // The application's focus changes while the controls go: not to this panel, whose rows are
  // gone by then.
  disconnect(qApp, nullptr, this, nullptr);
}

// Takes one of three ways. The same word with as many fields as before leaves the panel untouched,
// half-typed input included; the same word with another number of fields is rebuilt on top of the
// old sheet; any other exercise closes the word on show into the session's tally.
void TPracticePanel::ShowExercise(TPracticeExercise exercise) {
  // Refers into Sheet_, so it describes the old word only until Sheet_ is assigned below.
  const TPracticeExercise& shown = Sheet_.Exercise();
  // Title and context are compared too, because the same kind and index can stand for a word with
  // other content. An exercise without fields is treated as a new word.
  const bool same_word = shown.Kind == exercise.Kind && shown.WordIndex == exercise.WordIndex &&
                         shown.Title == exercise.Title && shown.Context == exercise.Context &&
                         !exercise.Fields.empty();
  if (same_word) {
    if (shown.Fields.size() == exercise.Fields.size()) return;
    // The same word with more steps (decoded since): what was done stays done.
    Sheet_ = TPracticeSheet(std::move(exercise), Sheet_);
    Build();
    return;
  }
  // Taken before Sheet_ is replaced; afterwards it would be the tally of the new word.
  TPracticeTally left = Sheet_.Tally();
  left.Open = 0;  // the open fields of a word left count only while it is shown
  Earlier_ += left;
  Sheet_ = TPracticeSheet(std::move(exercise));
  Build();
}

// Unlike ShowExercise, this drops the word on show without adding it to Earlier_, so nothing of it
// reaches the new session.
void TPracticePanel::StartSession() {
  Earlier_ = {};
  Sheet_ = TPracticeSheet(TPracticeExercise{});
  Build();
}

// Adds the word on show to a copy. Earlier_ itself receives that word only when it is left, so it
// is not counted twice.
TPracticeTally TPracticePanel::SessionTally() const {
  TPracticeTally tally = Earlier_;
  tally += Sheet_.Tally();
  return tally;
}

// Replaces all the controls. Rows_ and WhenReached_ refer to widgets of the old content, so they
// are emptied before it goes; ShowCosts runs on every focus change and would otherwise reach for
// widgets that are being removed.
void TPracticePanel::Build() {
  Rows_.clear();
  WhenReached_.clear();
  // takeWidget hands the old content over to the caller, who must delete it. deleteLater puts that
  // off to the event loop, so a handler of one of its widgets that is still running can finish.
  if (QWidget* old = Scroll_->takeWidget()) old->deleteLater();
  Content_ = new QWidget;
  Content_->setObjectName(QStringLiteral("PracticeContent"));
  auto* layout = new QVBoxLayout(Content_);
  const TPracticeExercise& ex = Sheet_.Exercise();
  layout->addWidget(TextLabel(QStringLiteral("<b>") + Escaped(ex.Title) + QStringLiteral("</b>"),
                              Content_, Qt::RichText));
  QStringList context;
  for (const std::u32string& line : ex.Context)
    context << Q(line);
  if (!context.isEmpty()) layout->addWidget(TextLabel(context.join(QLatin1Char('\n')), Content_));
  // Sized once before the loop, since `row` below is a reference into the vector and items are
  // placed by field index. Each field needs an item that names it, because the code after the loop
  // uses the widgets of every row unchecked.
  Rows_.resize(ex.Fields.size());
  for (const TPracticeStep& step : ex.Steps) {
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(
        TextLabel(QStringLiteral("<b>") + Escaped(step.Heading) + QStringLiteral("</b>"), Content_,
                  Qt::RichText));
    if (!step.Table.empty()) {
      QLabel* table = TextLabel(TableHtml(step.Table), Content_, Qt::RichText);
      // With wrapping on, the label could shrink and break the cells' text before the scroll area
      // needs its bar.
      table->setWordWrap(false);
      layout->addWidget(table);
    }
    for (const TPracticeItem& item : step.Items) {
      if (!item.Field) {
        QLabel* text = TextLabel(Q(item.Text), Content_);
        layout->addWidget(text);
        // Texts with a condition are laid out now, and ShowReachedTexts shows or hides them as the
        // sheet advances.
        if (item.WhenReached) WhenReached_.emplace_back(text, item);
        continue;
      }
      const std::size_t i = *item.Field;
      const TPracticeField& field = ex.Fields[i];
      QLabel* prompt = TextLabel(Q(field.Prompt), Content_);
      TRow& row = Rows_[i];
      row.Edit = new QLineEdit(Content_);
      row.Edit->setObjectName(QStringLiteral("Field_%1").arg(QString::fromStdString(field.Key)));
      row.Edit->setAccessibleName(Q(field.Name));
      prompt->setBuddy(row.Edit);
      row.Hint = new QToolButton(Content_);
      row.Hint->setObjectName(QStringLiteral("Hint_%1").arg(QString::fromStdString(field.Key)));
      row.Hint->setAccessibleName(QStringLiteral("Hinweis zu ") + Q(field.Symbol));
      row.Cost = TextLabel({}, Content_);
      row.Feedback = TextLabel({}, Content_);
      row.Feedback->setObjectName(
          QStringLiteral("Feedback_%1").arg(QString::fromStdString(field.Key)));
      row.Hints = TextLabel({}, Content_);
      auto* input = new QHBoxLayout;
      input->addWidget(row.Edit, 1);
      input->addWidget(row.Hint);
      layout->addWidget(prompt);
      layout->addLayout(input);
      layout->addWidget(row.Cost);
      layout->addWidget(row.Hints);
      layout->addWidget(row.Feedback);
      connect(row.Edit, &QLineEdit::returnPressed, this, [this, i] { CheckField(i); });
      connect(row.Hint, &QToolButton::clicked, this, [this, i] { TakeHint(i); });
      // Fills the row from the sheet's state, so fields done before a rebuild come back answered
      // and locked.
      ShowField(i);
    }
  }
  layout->addStretch(1);
  // Links input 0, hint 0, input 1, hint 1 and so on by field index, whatever the order in which
  // the steps placed them.
  for (std::size_t i = 0; i < Rows_.size(); ++i) {
    setTabOrder(Rows_[i].Edit, Rows_[i].Hint);
    if (i + 1 < Rows_.size()) setTabOrder(Rows_[i].Hint, Rows_[i + 1].Edit);
  }
  // The scroll area becomes the owner of the content here; until now it had no parent.
  Scroll_->setWidget(Content_);
  ShowTally();
  ShowReachedTexts();
  // No new row has the focus yet, so this hides all the offers until a field is entered.
  ShowCosts();
}

void TPracticePanel::ShowField(std::size_t i) {
  const TRow& row = Rows_[i];
  const TFieldState& state = Sheet_.State(i);
  const TPracticeField& field = Sheet_.Exercise().Fields[i];
  const QString message = StatusMark(state.Status) + Q(state.Message);
  row.Feedback->setText(message);
  row.Feedback->setVisible(!message.isEmpty());
  const QString hints = Q(Sheet_.HintsTaken(i));
  row.Hints->setText(hints);
  row.Hints->setVisible(!hints.isEmpty());
  const QString offer = Q(Sheet_.NextHintOffer(i));
  row.Cost->setText(offer);
  row.Hint->setText(HintCaption(state.Hints));
  row.Hint->setEnabled(!state.Done());
  row.Hint->setAccessibleDescription(offer);
  // An open field keeps what was typed, so a wrong answer can be corrected. A done one takes the
  // sheet's text and becomes read-only rather than disabled, so it can still be focused and
  // copied.
  if (state.Done()) {
    row.Edit->setText(Q(state.Shown));
    row.Edit->setReadOnly(true);
    row.Edit->setProperty("status", state.Status == TFieldStatus::Shown ? "shown" : "solved");
  }
  // Feedback and hints stand in labels that Tab skips, so the field's description repeats them for
  // screen readers.
  row.Edit->setAccessibleDescription(
      Q(field.Prompt) + QLatin1Char(' ') + message + QLatin1Char(' ') + hints +
      (state.Done() ? QString()
                    : QStringLiteral(" Enter pr\u00fcft, Strg+H gibt einen Hinweis: ") + offer));
  // Sent on every call, because Qt reports a description only when it changes, and the same
  // feedback twice in a row would go unheard.
  QAccessibleEvent changed(row.Edit, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

// An empty `focused` equals no index, so all offers disappear when the focus is outside the rows.
void TPracticePanel::ShowCosts() {
  const std::optional<std::size_t> focused = FocusedField();
  for (std::size_t i = 0; i < Rows_.size(); ++i)
    Rows_[i].Cost->setVisible(focused == i && !Sheet_.State(i).Done());
}

void TPracticePanel::ShowReachedTexts() {
  for (const auto& [label, item] : WhenReached_)
    label->setVisible(Sheet_.Shows(item));
}

void TPracticePanel::ShowTally() {
  if (Sheet_.FieldCount() == 0) {
    LabelTally->setText(QStringLiteral("Sitzung: ") + Q(TallyText(SessionTally())));
    return;
  }
  LabelTally->setText(QStringLiteral("Dieses Wort: ") + Q(TallyText(Sheet_.Tally())) +
                      QStringLiteral("\nSitzung: ") + Q(TallyText(SessionTally())));
}

void TPracticePanel::CheckField(std::size_t i) {
  const TAnswerCheck check = Sheet_.Answer(i, Rows_[i].Edit->text().toStdU32String());
  ShowField(i);
  ShowTally();
  ShowReachedTexts();
  ShowCosts();
  // Any other verdict keeps the focus here, with the text selected so that the next attempt
  // overwrites it.
  if (check.Verdict != TAnswerVerdict::Right) {
    Rows_[i].Edit->selectAll();
    Scroll_->ensureWidgetVisible(Rows_[i].Feedback);
    return;
  }
  // When no open field is left, the focus stays where it is.
  if (const std::optional<std::size_t> next = Sheet_.NextOpen(i)) {
    Rows_[*next].Edit->setFocus();
    Scroll_->ensureWidgetVisible(Rows_[*next].Edit);
  }
}

void TPracticePanel::TakeHint(std::size_t i) {
  Sheet_.TakeHint(i);
  ShowField(i);
  ShowTally();
  ShowReachedTexts();
  ShowCosts();
  Scroll_->ensureWidgetVisible(Rows_[i].Feedback);
  // Showing the solution ends the field, and ShowField has then disabled its hint button, so the
  // focus moves on as after a right answer.
  if (Sheet_.State(i).Done()) {
    if (const std::optional<std::size_t> next = Sheet_.NextOpen(i)) {
      Rows_[*next].Edit->setFocus();
      Scroll_->ensureWidgetVisible(Rows_[*next].Edit);
    }
  }
}

// A hint button counts as its field, so the offer stays visible and Ctrl+H still works after
// tabbing to the button.
std::optional<std::size_t> TPracticePanel::FocusedField() const {
  const QWidget* focus = QApplication::focusWidget();
  for (std::size_t i = 0; i < Rows_.size(); ++i) {
    if (Rows_[i].Edit == focus || Rows_[i].Hint == focus) return i;
  }
  return std::nullopt;
}

// Does not ask whether the field is done, so the shortcut reaches TakeHint even where the button
// is disabled.
void TPracticePanel::HintForFocusedField() {
  if (const std::optional<std::size_t> i = FocusedField()) TakeHint(*i);
}

void TPracticePanel::FocusFirstOpen() {
  if (const std::optional<std::size_t> first = Sheet_.FirstOpen()) {
    Rows_[*first].Edit->setFocus();
    Scroll_->ensureWidgetVisible(Rows_[*first].Edit);
  } else {
    LabelTally->setFocus();
  }
}

// FirstFocus and LastFocus are the two ends of the Tab chain that Build links. Without rows both
// give the scroll area, so the result is never null.
QWidget* TPracticePanel::FirstFocus() const {
  return Rows_.empty() ? static_cast<QWidget*>(Scroll_) : Rows_.front().Edit;
}

QWidget* TPracticePanel::LastFocus() const {
  return Rows_.empty() ? static_cast<QWidget*>(Scroll_) : Rows_.back().Hint;
}

QString TPracticePanel::PlainText() const {
  return Q(Sheet_.PlainText()) + QStringLiteral("Sitzung: ") + Q(TallyText(SessionTally())) +
         QLatin1Char('\n');
}

// Reads the exercise from the sheet, not from the input boxes: an open field becomes a blank
// without the text typed so far, and conditional texts appear only once reached, so the page
// reveals no more than the panel does.
QString TPracticePanel::Html() const {
  const TPracticeExercise& ex = Sheet_.Exercise();
  QString html =
      QStringLiteral("<html><body><h2>") + Escaped(ex.Title) + QStringLiteral("</h2><p>");
  for (std::size_t i = 0; i < ex.Context.size(); ++i)
    html += (i > 0 ? QStringLiteral("<br>") : QString()) + Escaped(ex.Context[i]);
  html += QStringLiteral("</p>");
  for (const TPracticeStep& step : ex.Steps) {
    html += QStringLiteral("<h3>") + Escaped(step.Heading) + QStringLiteral("</h3>");
    if (!step.Table.empty()) html += TableHtml(step.Table);
    for (const TPracticeItem& item : step.Items) {
      if (!item.Field) {
        if (Sheet_.Shows(item))
          html += QStringLiteral("<p>") + Escaped(item.Text) + QStringLiteral("</p>");
        continue;
      }
      const TFieldState& state = Sheet_.State(*item.Field);
      html += QStringLiteral("<p>") + Escaped(ex.Fields[*item.Field].Prompt) + QLatin1Char(' ');
      html += state.Done()
                  ? QStringLiteral("<b>[ ") + Escaped(state.Shown) + QStringLiteral(" ]</b> ") +
                        StatusMark(state.Status).toHtmlEscaped()
                  : QStringLiteral("[ __________ ]");
      html += QStringLiteral("</p>");
    }
  }
  // Escapes first and replaces the line break afterwards; the other order would escape the break
  // tag itself.
  html += QStringLiteral("<p>") +
          LabelTally->text().toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
          QStringLiteral("</p>");
  return html + QStringLiteral("</body></html>");
}

}  // namespace korvalin
