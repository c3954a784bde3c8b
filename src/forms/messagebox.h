// A message with one OK button and the program's title, waiting until closed.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

void showMessage(QWidget *parent, const QString &text);

// Tests see the text instead of a box that would wait for a click. An empty
// sink brings the real box back.
using MessageSink = std::function<void(const QString &text)>;
void setMessageSink(MessageSink sink);

} // namespace platform
