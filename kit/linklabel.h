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

    // Shows text cut in the middle when the label is too narrow for it,
    // whatever its length (a deep path), with the whole text as its tooltip
    // and its accessible name; the label then asks for no width of its own.
    void setTextElidedInTheMiddle(const QString& text);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    void linkClicked(int linkId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showElided();

    int m_linkId;
    QString m_wholeText; // empty when the text is shown as set
};
