/*
 * Waits for background work and brings up a progress window once the work outlasts the delay. The
 * loop alternates a short wait with a pass over Qt's pending events, which is how repaints, the
 * stop button and the owner's close get handled meanwhile. Stopping only asks the work to end: the
 * loop runs on until WaitFor reports the end, except when the owner closes, which leaves the loop
 * at once.
 */
#include "progress_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "input_blocker.h"
#include "progress_text.h"
#include "window_cursor.h"

namespace {

constexpr int kSteps = 1000;

QLabel* label(QWidget* parent, const QRect& place, Qt::Alignment alignment = Qt::AlignLeft) {
  auto* l = new QLabel(parent);
  l->setGeometry(place);
  l->setAlignment(alignment | Qt::AlignVCenter);
  return l;
}

}  // namespace

ProgressWindow::ProgressWindow(QWidget* owner, ProgressWording wording)
    : QDialog(owner), wording_(std::move(wording)) {
  setWindowTitle(QString::fromStdString(wording_.caption));
  setFont(owner->font());
  setFixedSize(360, 132);
  text_ = label(this, {12, 12, 336, 17});
  text_->setText(QString::fromStdString(wording_.task));
  bar_ = new QProgressBar(this);
  bar_->setGeometry(12, 36, 336, 20);
  bar_->setRange(0, kSteps);
  bar_->setAccessibleName(text_->text());
  elapsed_ = label(this, {12, 62, 160, 17});
  left_ = label(this, {176, 62, 172, 17}, Qt::AlignRight);
  stop_ = new QPushButton(QString::fromStdString(wording_.stop), this);
  stop_->setGeometry(136, 94, 88, 26);
  stop_->setDefault(true);
  // The button takes the same path as Escape, so both emit the rejected signal that
  // WaitWithProgress turns into Stop.
  connect(stop_, &QPushButton::clicked, this, &QDialog::reject);
  ShowProgress(0, 0, std::nullopt);
}

void ProgressWindow::ShowProgress(double fraction, double elapsed, std::optional<double> left) {
  // Truncated, so that the bar is full only when the work is.
  bar_->setValue(static_cast<int>(fraction * kSteps));
  elapsed_->setText(QString::fromStdString(wording_.elapsed(elapsed)));
  left_->setText(QString::fromStdString(wording_.left(left)));
}

void WaitWithProgress(QWidget* owner, const ProgressWording& wording, BackgroundWork& work,
                      std::chrono::milliseconds delay) {
  using Clock = std::chrono::steady_clock;
  // The clock and the starting fraction are taken together, before the delay, so that the later
  // estimate compares progress and time over the same span.
  const Clock::time_point start = Clock::now();
  const double start_fraction = work.Fraction();
  if (work.WaitFor(delay)) return;

  bool closing = false;
  ProgressWindow window(owner, wording);
  QObject::connect(&window, &QDialog::rejected, [&work] { work.Stop(); });
  const WindowCursor busy(owner, Qt::WaitCursor);
  // The owner's close goes through: the window hides first, so the owner is the last one.
  const InputBlocker blocker(&window, owner, [&] {
    closing = true;
    // Hiding a dialog does not emit rejected, so the work has to be stopped explicitly.
    work.Stop();
    window.hide();
  });
  window.show();
  window.activateWindow();

  Clock::time_point shown{};
  do {
    const Clock::time_point now = Clock::now();
    // The loop turns about every 20 ms, but the figures are refreshed at most ten times a second.
    if (now - shown >= std::chrono::milliseconds(100)) {
      const double elapsed = std::chrono::duration<double>(now - start).count();
      const double fraction = work.Fraction();
      window.ShowProgress(fraction, elapsed, seconds_left(start_fraction, fraction, elapsed));
      shown = now;
    }
    // The owner's close may arrive in here; closing is tested first afterwards, so the work is not
    // waited for again.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  } while (!closing && !work.WaitFor(std::chrono::milliseconds(20)));
}
