#pragma once

#include <QString>

#include "translation.h"

// The catalog's texts as the toolkit takes them.
template <typename... Values>
QString qi18n(const char* text, const Values&... values) {
  return QString::fromStdString(i18n(text, values...));
}

template <typename... Values>
QString qi18nc(const char* context, const char* text, const Values&... values) {
  return QString::fromStdString(i18nc(context, text, values...));
}

template <typename... Values>
QString qi18np(const char* one, const char* many, uint64_t count, const Values&... values) {
  return QString::fromStdString(i18np(one, many, count, values...));
}
