// A message with one OK button and the program's title, waiting until closed.
#pragma once

#include <QString>

class QWidget;

namespace platform {

void showMessage(QWidget *parent, const QString &text);

} // namespace platform
