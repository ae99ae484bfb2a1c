#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;

// A row of joined segments of which exactly one is selected (or none, until set).
class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList& titles, QWidget* parent = nullptr);

    int currentIndex() const;
    void setCurrentIndex(int index);
    int count() const;
    QString titleAt(int index) const;

protected:
    void changeEvent(QEvent* event) override;

Q_SIGNALS:
    // Only for the user's choices.
    void activated(int index);

private:
    // The outer ends are rounded and the joins drawn on the sides the segments show in
    // the current direction (right to left puts the first segment at the right).
    void styleSegments();

    QButtonGroup* m_group;
};
