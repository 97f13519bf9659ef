/*
 * Runs event handlers and hands what they throw to one replaceable error handler, called while the
 * exception is still current so that it can rethrow it.
 */
#include "event_dispatch.h"

namespace {

std::function<void()>& error_handler() {
  static std::function<void()> handler;
  return handler;
}

}  // namespace

void SetEventErrorHandler(std::function<void()> handle_current_exception) {
  error_handler() = std::move(handle_current_exception);
}

void DispatchEvent(const TNotifyEvent& handler, TObject* sender) {
  if (!handler) return;
  try {
    handler(sender);
  } catch (...) {
    if (!error_handler()) throw;
    error_handler()();
  }
}
