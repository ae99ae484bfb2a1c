/*
 * Draws a pill-shaped switch whose knob place and track colour follow m_knobPosition, which runs
 * from 0 (off) to 1 (on). A click goes through nextCheckState, which only emits toggleRequested
 * and leaves the check state as it was. When the owner later calls setChecked, checkStateSet moves
 * the knob to the new end over 120 ms, or at once when the widget is hidden. Each animation step
 * stores the new position and repaints.
 */
#include "ui/widgets/SwitchToggle.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {

// The track size is also the size hint. The knob sits knobInset pixels inside the track on every
// side.
constexpr int trackWidth = 38;
constexpr int trackHeight = 22;
constexpr int knobInset = 2;

} // namespace

SwitchToggle::SwitchToggle(QWidget* parent)
    : QAbstractButton(parent)
    , m_animation(new QVariantAnimation(this))
{
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    // The fixed policy, together with minimumSizeHint returning the same size, keeps the widget at
    // 38×22.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_animation->setDuration(120);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_knobPosition = value.toReal();
        update();
    });
}

QSize SwitchToggle::sizeHint() const
{
    return { trackWidth, trackHeight };
}

QSize SwitchToggle::minimumSizeHint() const
{
    return sizeHint();
}

void SwitchToggle::nextCheckState()
{
    // The position follows the model, not the click.
    Q_EMIT toggleRequested(!isChecked());
}

void SwitchToggle::checkStateSet()
{
    const qreal target = isChecked() ? 1.0 : 0.0;
    // Stopping first makes a new target start from wherever the knob is now, so a quick
    // off-then-on reverses midway.
    m_animation->stop();
    // When hidden, for instance before first being shown, or already at the target, the knob jumps
    // without animating.
    if (isVisible() && m_knobPosition != target) {
        m_animation->setStartValue(m_knobPosition);
        m_animation->setEndValue(target);
        m_animation->start();
    } else {
        m_knobPosition = target;
        update();
    }
}

bool SwitchToggle::hitButton(const QPoint& pos) const
{
    // The whole widget rectangle counts as a hit, even where the widget is larger than the track.
    return rect().contains(pos);
}

void SwitchToggle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centres the 38×22 track in the widget and shrinks it by half a pixel on each side, leaving
    // 37×21.
    const QRectF track = QRectF(0, 0, trackWidth, trackHeight)
                             .translated((width() - trackWidth) / 2.0, (height() - trackHeight) / 2.0)
                             .adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;

    const QColor offColor = palette().color(QPalette::Mid);
    const QColor onColor = palette().color(QPalette::Highlight);
    QColor fill;
    // Mixes each channel linearly: at position 0.5 each channel is halfway between Mid and
    // Highlight.
    fill.setRgbF(offColor.redF() + (onColor.redF() - offColor.redF()) * m_knobPosition,
        offColor.greenF() + (onColor.greenF() - offColor.greenF()) * m_knobPosition,
        offColor.blueF() + (onColor.blueF() - offColor.blueF()) * m_knobPosition);
    if (!isEnabled())
        fill.setAlphaF(0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);

    // With the 21px track height the knob is 17 across, and with the 37px track width it travels
    // 37 − 4 − 17 = 16 pixels.
    const qreal knobDiameter = track.height() - 2 * knobInset;
    const qreal travel = track.width() - 2 * knobInset - knobDiameter;
    // Mirrored, the switch turns on towards the left.
    const qreal along = isRightToLeft() ? 1.0 - m_knobPosition : m_knobPosition;
    const QRectF knob(track.left() + knobInset + travel * along, track.top() + knobInset, knobDiameter, knobDiameter);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    // The knob greys slightly while the mouse is held down on it.
    painter.setBrush(isDown() ? QColor(235, 235, 235) : QColor(Qt::white));
    painter.drawEllipse(knob);

    if (hasFocus()) {
        QPen focusPen(palette().color(QPalette::Highlight), 1.5);
        painter.setPen(focusPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(track.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
    }
}
