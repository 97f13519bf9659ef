#pragma once

#include <QString>

#include "translation.h"

namespace shown_text_detail {
template <typename Value>
const Value& plain(const Value& value) {
  return value;
}
inline std::string plain(const QString& text) {
  return text.toStdString();
}
}  // namespace shown_text_detail

// The catalog's texts as the toolkit takes them; the values may be the toolkit's texts too.
template <typename... Values>
QString qi18n(const char* text, const Values&... values) {
  return QString::fromStdString(i18n(text, shown_text_detail::plain(values)...));
}

template <typename... Values>
QString qi18nc(const char* context, const char* text, const Values&... values) {
  return QString::fromStdString(i18nc(context, text, shown_text_detail::plain(values)...));
}

template <typename... Values>
QString qi18np(const char* one, const char* many, uint64_t count, const Values&... values) {
  return QString::fromStdString(i18np(one, many, count, shown_text_detail::plain(values)...));
}
