#pragma once

#include <QTimer>
#include <QWidget>

// The animated picture a page shows while a run has no steps to count: a
// ring of dots going round. Hidden and still until start().
class BusyAnimation : public QWidget
{
    Q_OBJECT

public:
    BusyAnimation(int id, QWidget* parent = nullptr);

    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }
    void setBackground(const QColor& colour) { m_background = colour; }

    QSize sizeHint() const override { return {36, 36}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    QColor m_background = Qt::transparent;
    int m_step = 0;
};
