// Window registry: creation on first show, destruction on close.
#include "windowmanager.h"
#include "desktop/timers.h"
#include "form.h"

#include <QCoreApplication>

namespace platform {

WindowManager &WindowManager::instance()
{
    static WindowManager manager;
    return manager;
}

void WindowManager::registerWindow(const QString &name, Factory factory)
{
    m_factories.emplace(name, std::move(factory));
}

Form *WindowManager::show(const QString &name)
{
    if (Form *open = find(name)) {
        // A window out of the task bar that a manager let the player
        // minimise could not be reached any other way.
        if (open->isMinimized())
            open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.cend()) {
        qCritical("WindowManager: no window is registered under the name \"%s\"",
                  qPrintable(name));
        Q_ASSERT_X(false, "WindowManager::show", "unregistered window name");
        return nullptr;
    }
    Form *form = (*factory)();
    m_open.insert(name, form);
    form->load();
    form->show();
    form->activateWindow();
    form->focusFirstControl();
    return form;
}

void WindowManager::close(const QString &name)
{
    QPointer<Form> form = m_open.take(name);
    if (!form)
        return;
    // The close may come from one of the window's own handlers, so the
    // object dies later; its timers stop now so nothing of it ticks again.
    form->stopTimers();
    form->hide();
    form->deleteLater();
}

Form *WindowManager::recreate(const QString &name)
{
    close(name);
    return show(name);
}

Form *WindowManager::find(const QString &name) const
{
    return m_open.value(name);
}

void WindowManager::endProgram(int exitCode)
{
    TimerHub::instance().stopAll();
    for (const QPointer<Form> &form : std::as_const(m_open))
        if (form)
            form->hide();
    if (m_endHandler)
        m_endHandler(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

void WindowManager::destroyAll()
{
    const auto open = std::exchange(m_open, {});
    for (const QPointer<Form> &form : open)
        delete form.data();
}

} // namespace platform
