// The main window's best score: the score's tooltip and description, and the hint on Ctrl+H.
#include "forms/blinkingring.h"
#include "mainwindow.h"

#include <QHelpEvent>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>
#include <set>

namespace ruk {

void MainWindow::setUpBestScore()
{
    m_hintRing = new platform::BlinkingRing(this);
    // The "Body:" legend lies over the top of the score and the O count over its left end, both
    // see-through: whatever the player points at over the digits passes the tooltip on.
    QLabel *score = scoreLabel();
    for (QWidget *sibling : score->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (sibling == score || sibling->geometry().intersects(score->geometry())) {
            sibling->installEventFilter(this);
            m_overScore.push_back(sibling);
        }
    platform::describeFurther(scoreLabel(), [this] { return bestScoreText() + QLatin1Char('.'); });
    auto *hint = new QShortcut(hintKey(), this);
    hint->setContext(Qt::WindowShortcut);
    connect(hint, &QShortcut::activated, this, &MainWindow::showHint);
}

QKeySequence MainWindow::hintKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_H);
}

QString MainWindow::bestScoreText() const
{
    return tr("Nejvyšší dosažitelné skóre: %1").arg(m_game->bestScore());
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip
        && std::find(m_overScore.begin(), m_overScore.end(), watched) != m_overScore.end()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // The score and what lies over it share a parent.
        const QPoint onScore = scoreLabel()->mapFromParent(static_cast<QWidget *>(watched)->mapToParent(help->pos()));
        if (scoreLabel()->rect().contains(onScore)) {
            QToolTip::showText(help->globalPos(), bestScoreText(), scoreLabel(), scoreLabel()->rect());
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void MainWindow::showHint()
{
    const BestScore &best = m_game->bestOutcome();
    if (best.presses.empty()) {
        m_hintRing->blink(scoreLabel());
        m_announcer->announce(tr("Skóre už je nejvyšší dosažitelné."));
        return;
    }
    std::set<QWidget *> hinted;
    for (int press : best.presses)
        for (int button : buttonsDrivingLineOf(press))
            hinted.insert(edgeButton(button));
    // The first of them after the focused control, in the order Tab goes.
    QWidget *from = focusWidget() ? focusWidget() : this;
    QWidget *target = nullptr;
    for (QWidget *next = from->nextInFocusChain(); !target; next = next->nextInFocusChain()) {
        if (hinted.count(next) && next->isVisibleTo(this) && next->isEnabled())
            target = next;
        if (next == from)
            break;
    }
    if (!target)
        return;
    target->setFocus(Qt::TabFocusReason);
    m_hintRing->blink(target);
    m_announcer->announce(tr("Nápověda: %1.").arg(target->accessibleName()));
}

} // namespace ruk
