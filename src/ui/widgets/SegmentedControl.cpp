/*
 * Builds a row of checkable tool buttons held in an exclusive QButtonGroup, where each button's
 * group id is its position in the title list, so every index taken or returned is that position.
 * The constructor creates the segments and styles them once. styleSegments runs again on each
 * layout direction change, because which segment gets the rounded ends depends on the direction.
 * Only clicks reach activated(), through the group's idClicked signal. setCurrentIndex changes the
 * check without emitting activated().
 */
#include "ui/widgets/SegmentedControl.h"

#include "ui/widgets/ViewStyle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

SegmentedControl::SegmentedControl(const QStringList& titles, QWidget* parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    // With an exclusive group, checking one segment unchecks the previous one, and clicking the
    // checked segment leaves it checked.
    m_group->setExclusive(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Zero spacing butts the segments together. Doubled borders are avoided in styleSegments,
    // which drops the left border of every segment except the one at the physical left end.
    layout->setSpacing(0);
    for (int i = 0; i < titles.size(); ++i) {
        auto* segment = new QToolButton(this);
        segment->setText(titles.at(i));
        segment->setCheckable(true);
        segment->setToolButtonStyle(Qt::ToolButtonTextOnly);
        segment->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Tab focus only, so a mouse click selects a segment without moving the keyboard focus to
        // it.
        segment->setFocusPolicy(Qt::TabFocus);
        // The id is the index into titles, which currentIndex, setCurrentIndex and titleAt all
        // rely on.
        m_group->addButton(segment, i);
        layout->addWidget(segment);
    }
    styleSegments();
    // idClicked fires for user clicks but not for setChecked, so choosing a segment in code stays
    // silent.
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentedControl::activated);
}

void SegmentedControl::styleSegments()
{
    const QPalette pal = palette();
    const QString border = pal.color(QPalette::Mid).name();
    const QString base = pal.color(QPalette::Button).name();
    // The chosen segment's text stays readable on its (possibly darkened) highlight.
    const QColor checkedTextColor = pal.color(QPalette::HighlightedText);
    const QString checked = ViewStyle::readableColor(pal.color(QPalette::Highlight), checkedTextColor).name();
    const QString checkedText = checkedTextColor.name();
    const QString text = ViewStyle::readableColor(pal.color(QPalette::ButtonText), pal.color(QPalette::Button)).name();
    // The keyboard's segment gets a thicker ring, in a colour seen on either state.
    const QString focus = ViewStyle::readableColor(pal.color(QPalette::Highlight), pal.color(QPalette::Button)).name();
    // A focused segment that is also checked reuses the unchecked text colour for its ring.
    const QString checkedFocus = text;
    const QList<QAbstractButton*> segments = m_group->buttons();
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    for (QAbstractButton* segment : segments) {
        const int i = m_group->id(segment);
        const bool first = i == 0;
        // With three segments, id 2 is last. In right to left it sits at the physical left, so it
        // alone gets leftEnd, keeps its left border and gets the left radii.
        const bool last = i == segments.size() - 1;
        // The physical left and right ends of this segment.
        const bool leftEnd = rightToLeft ? last : first;
        const bool rightEnd = rightToLeft ? first : last;
        segment->setStyleSheet(
            QStringLiteral("QToolButton { border: 1px solid %1; %2 background: %3; color: %4; padding: 2px 5px;"
                           " border-top-left-radius: %5px; border-bottom-left-radius: %5px;"
                           " border-top-right-radius: %6px; border-bottom-right-radius: %6px; }"
                           "QToolButton:checked { background: %7; color: %8; }"
                           "QToolButton:focus { border: 2px solid %9; padding: 1px 4px; }"
                           "QToolButton:checked:focus { border: 2px solid %10; }")
                .arg(border, leftEnd ? QString() : QStringLiteral("border-left: none;"), base, text)
                .arg(leftEnd ? 5 : 0)
                .arg(rightEnd ? 5 : 0)
                .arg(checked, checkedText, focus, checkedFocus));
        // Tool buttons ask for generous margins; a segment needs only its padding.
        segment->setMinimumWidth(segment->fontMetrics().horizontalAdvance(segment->text()) + 14);
    }
}

void SegmentedControl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Restyle so the rounded ends and the one kept left border follow the mirrored order.
    if (event->type() == QEvent::LayoutDirectionChange)
        styleSegments();
}

int SegmentedControl::currentIndex() const
{
    // Gives -1 while no segment is checked, as before the first setCurrentIndex.
    return m_group->checkedId();
}

void SegmentedControl::setCurrentIndex(int index)
{
    // An index with no segment, such as -1, falls through and clears the selection instead;
    // activated() is not emitted either way.
    if (QAbstractButton* button = m_group->button(index)) {
        button->setChecked(true);
        return;
    }
    if (QAbstractButton* checked = m_group->checkedButton()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted just
        // for the uncheck.
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

int SegmentedControl::count() const
{
    return static_cast<int>(m_group->buttons().size());
}

QString SegmentedControl::titleAt(int index) const
{
    QAbstractButton* button = m_group->button(index);
    // An index out of range gives an empty string.
    return button ? button->text() : QString();
}
