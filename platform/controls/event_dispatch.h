#pragma once

#include <functional>

#include "t_control.h"

// Runs an event handler; an error it raises ends it and goes to the error handler.
void DispatchEvent(const TNotifyEvent& handler, TObject* sender);

// What deals with the error of a handler, called inside the catch block (the application shows
// it). Without one, the error goes on up.
void SetEventErrorHandler(std::function<void()> handle_current_exception);
