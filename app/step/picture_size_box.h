#pragma once

#include <QSize>

class QComboBox;
class QWidget;

// The sizes a picture or an animation can be saved at: the window's own, and the slides' usual
// ones. The window's own stands as an empty size, so that a choice kept follows the window.
QComboBox* picture_size_box(QWidget* parent, QSize own, QSize chosen);
QSize chosen_size(const QComboBox& box);
