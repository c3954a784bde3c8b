// Message box that keeps window timers from ticking inside the waiting handler.
#include "messagebox.h"
#include "timers.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace platform {

void showMessage(QWidget *parent, const QString &text)
{
    TimerHub::Hold hold;
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace platform
