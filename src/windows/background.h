// The main window's background behind other windows, and what a screen reader hears of it.
#pragma once

#include <QString>

class QLabel;

namespace ruk {

// The main window hands over its background picture when it is made.
void setMainBackground(const QLabel *picture);

// Gives a picture of another window the main window's background, even after
// a bonus has moved it out of sight; nothing while there is no main window.
void copyMainBackground(QLabel *to);

// What a screen reader hears of a picture that holds that copied background.
QString backgroundName();
QString backgroundDescription();

} // namespace ruk
