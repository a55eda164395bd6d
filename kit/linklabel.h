#pragma once

#include <QLabel>

// A label that looks like a link and tells its dialog when it is pressed; the
// dialog decides what the press does.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(int linkId, QWidget* parent = nullptr);
    int linkId() const { return m_linkId; }

signals:
    void linkClicked(int linkId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_linkId;
};
