// One instance per window: show, bring to front, close and re-create by name.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>

namespace platform {

class Form;

class WindowManager {
public:
    using Factory = std::function<Form *()>;

    static WindowManager &instance();

    void registerWindow(const QString &name, Factory factory);

    bool isRegistered(const QString &name) const { return m_factories.contains(name); }

    // Not open: created from its design, loaded and shown. Open: restored if
    // minimised and brought to the front. Never modal. A name nobody
    // registered is a programming error: it is logged, stops a debug build
    // and returns nullptr.
    Form *show(const QString &name);
    // Goes away with all its state; the next show starts from the design.
    void close(const QString &name);
    Form *recreate(const QString &name);
    Form *find(const QString &name) const;

    // Every window vanishes and the program ends; no handler runs after this.
    void endProgram(int exitCode = 0);
    // Tests catch the end instead of leaving the event loop.
    void setEndProgramHandler(std::function<void(int)> handler) { m_endHandler = std::move(handler); }

    // Destroys every open window at once (program shutdown, test clean-up).
    void destroyAll();

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<Form>> m_open;
    std::function<void(int)> m_endHandler;
};

} // namespace platform
