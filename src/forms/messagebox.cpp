// Message box that keeps window timers from ticking inside the waiting handler.
#include "messagebox.h"
#include "desktop/timers.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace platform {

namespace {
MessageSink &sink()
{
    static MessageSink messages;
    return messages;
}
} // namespace

void setMessageSink(MessageSink messages)
{
    sink() = std::move(messages);
}

void showMessage(QWidget *parent, const QString &text)
{
    if (sink()) {
        sink()(text);
        return;
    }
    TimerHub::Hold hold;
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace platform
