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

Q_SIGNALS:
    // Only for the user's choices.
    void activated(int index);

private:
    QButtonGroup* m_group;
};
