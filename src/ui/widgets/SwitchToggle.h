#pragma once

#include <QAbstractButton>

class QVariantAnimation;

// A switch-style toggle. It never moves by itself: a click or the space key asks for
// the other position through toggleRequested(), and the owner shows the outcome with
// setChecked() once the model has changed.
class SwitchToggle : public QAbstractButton {
    Q_OBJECT
public:
    explicit SwitchToggle(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void toggleRequested(bool on);

protected:
    void nextCheckState() override;
    void checkStateSet() override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QVariantAnimation* m_animation;
    qreal m_knobPosition = 0; // 0 off, 1 on
};
