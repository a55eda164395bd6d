/*
 * Draws a ring of dots whose shading turns by one dot per timer tick. m_step names the darkest
 * dot: start() resets it and runs the timer, the tick advances it and asks for a repaint, and
 * paintEvent derives the shades from it.
 */
#include "busyanimation.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace
{
constexpr int Dots = 10;
}

BusyAnimation::BusyAnimation(int id, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(id));
    setFixedSize(sizeHint());
    setAccessibleName(QCoreApplication::translate("BusyAnimation", "Working"));
    // Ten steps of 90 ms make a full turn last 0.9 s.
    m_timer.setInterval(90);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % Dots;
        update();
    });
    // Hidden explicitly, so that showing the parent does not show it too.
    hide();
}

void BusyAnimation::start()
{
    m_step = 0;
    show();
    m_timer.start();
}

void BusyAnimation::stop()
{
    m_timer.stop();
    hide();
}

void BusyAnimation::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), m_background);
    const QPointF centre = QRectF(rect()).center();
    const qreal radius = std::min(width(), height()) * 0.36;
    const qreal dot = radius * 0.28;
    for (int i = 0; i < Dots; ++i) {
        // The dot at the current step is darkest; the ones behind it fade.
        const int age = (m_step - i + Dots) % Dots;
        QColor colour(41, 98, 178);
        // At step 2, dot 9 has age 3 and alpha 0.75; the oldest, age 9, still shows at 0.25.
        colour.setAlphaF(1.0 - age / qreal(Dots + 2));
        const qreal angle = 2 * M_PI * i / Dots;
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * radius, dot, dot);
    }
}
