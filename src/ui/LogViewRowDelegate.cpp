/*
 * Draws each print log row as a wrapped message at the leading edge, with its time at the trailing
 * edge level with the message's first line. It also gives each row an editor that shows the same
 * texts as selectable widgets. paint, sizeHint and updateEditorGeometry all place texts through
 * areas(), so painted and editable texts line up. sizeHint estimates heights from message length;
 * paint measures a row exactly, stores that height in m_heights (valid only for the viewport width
 * m_heightsWidth) and emits sizeHintChanged.
 */
#include "ui/LogViewRowDelegate.h"

#include "ui/PrintLogListModel.h"
#include "ui/widgets/ViewStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// A row's content area is inset 10 px at each side and 6 px (rowInset plus verticalPadding) at top
// and bottom. gap separates the message column from the time column.
constexpr int horizontalInset = 10;
constexpr int verticalPadding = 2;
constexpr int rowInset = 4;
constexpr int gap = 12;

// A message keeps its own direction (an English line stays English, full stop last),
// and sits at the row's leading edge.
QTextOption wrapping(const QString& message, Qt::LayoutDirection rowDirection)
{
    // AlignAbsolute makes left and right mean physical sides, so the block goes to the row's
    // leading side while its text direction comes from the message alone.
    QTextOption option(
        Qt::AlignAbsolute | Qt::AlignTop | (rowDirection == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    option.setTextDirection(message.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // Long paths have no spaces: break them anywhere rather than cut them off.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays the message out in lines of `width`; returns its height.
qreal layOut(QTextLayout& layout, int width, Qt::LayoutDirection rowDirection)
{
    layout.setTextOption(wrapping(layout.text(), rowDirection));
    layout.beginLayout();
    qreal y = 0;
    // Each line gets the full width and sits right under the one before it; the sum of the line
    // heights is the message's height.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

// The time sits against the row's trailing edge.
Qt::Alignment timeAlignment(Qt::LayoutDirection rowDirection)
{
    return rowDirection == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight;
}

} // namespace

QFont LogViewRowDelegate::headlineFont(const QFont& base)
{
    QFont font(base);
    font.setBold(true);
    return font;
}

QFont LogViewRowDelegate::subheadlineFont(const QFont& base)
{
    QFont font(base);
    // A pixel-sized font is scaled in whole pixels and kept at 1 px or more: 13 px gives
    // qRound(11.7) = 12 px. A point-sized 13 pt font gives 11.7 pt.
    if (base.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(base.pixelSize() * 0.9)));
    else
        font.setPointSizeF(base.pointSizeF() * 0.9);
    return font;
}

QColor LogViewRowDelegate::timeColor(const QPalette& palette)
{
    QColor color = palette.color(QPalette::Text);
    color.setAlphaF(0.55);
    return ViewStyle::readableColor(color, palette.color(QPalette::Base));
}

int LogViewRowDelegate::timeColumnWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Once measured, the width is returned for every row. widest + 2 is never negative, so this
    // check holds after the first call.
    if (m_timeColumnWidth >= 0)
        return m_timeColumnWidth;
    const QFontMetrics metrics(subheadlineFont(option.font));
    int widest = 0;
    if (const auto* model = qobject_cast<const PrintLogListModel*>(index.model())) {
        // Every month name, morning and evening, two-digit days and times.
        for (int month = 1; month <= 12; ++month) {
            for (int hour : { 10, 22 }) {
                // Samples day 28 at 10:58:58 and 22:58:58 in each month through the model's own
                // timestampText, so the width fits the widest month name in either half of the
                // day.
                const QDateTime sample(QDate(2000, month, 28), QTime(hour, 58, 58));
                widest = std::max(widest, metrics.horizontalAdvance(model->timestampText(sample)));
            }
        }
    } else {
        // Any other model yields only this row's own time width, which is still kept for all rows.
        widest = metrics.horizontalAdvance(index.data(PrintLogListModel::TimestampTextRole).toString());
    }
    m_timeColumnWidth = widest + 2;
    return m_timeColumnWidth;
}

LogViewRowDelegate::Areas LogViewRowDelegate::areas(const QRect& rowRect, const QFont& base, int timeWidth)
{
    const QRect area = rowRect.adjusted(
        horizontalInset, rowInset + verticalPadding, -horizontalInset, -(rowInset + verticalPadding));
    const QFontMetrics timeMetrics(subheadlineFont(base));
    // The message width is kept at 1 or more for the division in sizeHint. A 300 px row with a 120
    // px time column leaves 280 - 120 - 12 = 148 px for the message.
    const int messageWidth = std::max(1, area.width() - timeWidth - gap);
    // The time sits on the message's first line.
    const int firstLine = QFontMetrics(headlineFont(base)).height();
    // The time rect is lowered by half the difference of the two fonts' heights: a headline of 17
    // and a time of 15 put it 1 px below the message's top.
    return { QRect(area.left(), area.top(), messageWidth, area.height()),
        QRect(area.right() - timeWidth + 1, area.top() + (firstLine - timeMetrics.height()) / 2, timeWidth,
            timeMetrics.height()) };
}

int LogViewRowDelegate::rowWidth(const QStyleOptionViewItem& option) const
{
    // The viewport width, not the row rect, keys the height cache, so sizeHint and paint compare
    // the same number. Without an item view, the row rect's width is used.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        return view->viewport()->width();
    return option.rect.width();
}

void LogViewRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();
    // A list to read, not to pick from: no selection, focus or hover marks.
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // The row's editor shows the same texts, selectable; draw them only once.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->indexWidget(index))
        return;

    const QString message = index.data(PrintLogListModel::MessageRole).toString();
    const QString time = index.data(PrintLogListModel::TimestampTextRole).toString();
    // The time column is the shared width or this row's own time plus 2, whichever is wider, so an
    // unusually long time still fits.
    const Areas at = areas(option.rect, option.font,
        std::max(
            timeColumnWidth(option, index), QFontMetrics(subheadlineFont(option.font)).horizontalAdvance(time) + 2));
    // Right to left, the message takes the right and the time the left.
    const QRect timeRect = QStyle::visualRect(option.direction, option.rect, at.time);
    const QRect messageRect = QStyle::visualRect(option.direction, option.rect, at.message);

    painter->save();
    painter->setFont(subheadlineFont(option.font));
    painter->setPen(timeColor(option.palette));
    // A date and time keep their left-to-right order inside right-to-left text.
    painter->setLayoutDirection(Qt::LeftToRight);
    painter->drawText(
        timeRect, Qt::AlignVCenter | Qt::TextSingleLine | Qt::AlignAbsolute | timeAlignment(option.direction), time);

    painter->setPen(option.palette.color(QPalette::Text));
    QTextLayout layout(message, headlineFont(option.font));
    // The exact height is the message laid out at the message width, rounded up, then passed
    // through rowHeight.
    const int exact = rowHeight(static_cast<int>(std::ceil(layOut(layout, at.message.width(), option.direction))), at);
    layout.draw(painter, messageRect.topLeft());
    painter->restore();
    // A height is stored only when painting at the width the cache is keyed to. Once the view lays
    // the row out again with the stored height, option.rect's height equals exact and no further
    // signal is sent.
    if (exact != option.rect.height() && rowWidth(option) == m_heightsWidth) {
        // The estimate was off: the row takes its measured height.
        m_heights.insert(index.row(), exact);
        Q_EMIT const_cast<LogViewRowDelegate*>(this)->sizeHintChanged(index);
    }
}

QSize LogViewRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int width = rowWidth(option);
    // A new viewport width drops every stored height, since wrapping depends on width.
    if (width != m_heightsWidth) {
        m_heights.clear();
        m_heightsWidth = width;
    }
    auto cached = m_heights.constFind(index.row());
    if (cached != m_heights.constEnd())
        return { 0, *cached };
    // Rows not drawn yet get an estimate from the message's length, so a long log
    // is not laid out line by line up front; drawing a row measures it exactly.
    const Areas at = areas(QRect(0, 0, width, 0), option.font, timeColumnWidth(option, index));
    const QFontMetrics metrics(headlineFont(option.font));
    const qsizetype length = index.data(PrintLogListModel::MessageRole).toString().size();
    // The line count is the message's estimated pixel width divided by the message width, rounded
    // up, and at least 1. 100 characters at 7 px average in 148 px give (700 + 147) / 148 = 5
    // lines.
    const int lines = std::max<qsizetype>(
        1, (length * metrics.averageCharWidth() + at.message.width() - 1) / std::max(1, at.message.width()));
    return { 0, rowHeight(lines * metrics.lineSpacing(), at) };
}

int LogViewRowDelegate::rowHeight(int messageHeight, const Areas& at)
{
    // The row height is the message or the time's extent below the message top, whichever is
    // taller, plus 12 px of padding. A 51 px message with the time 1 px down and 15 px tall gives
    // max(51, 16) + 12 = 63.
    return std::max(messageHeight, at.time.bottom() + 1 - at.message.top()) + 2 * (verticalPadding + rowInset);
}

QWidget* LogViewRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    auto* editor = new QWidget(parent);
    editor->setObjectName(QStringLiteral("logRowText"));
    // Nothing in the editor fills its background, so the row background that paint still draws
    // shows through.
    editor->setAutoFillBackground(false);

    auto* message = new QTextEdit(editor);
    message->setObjectName(QStringLiteral("messageText"));
    message->setReadOnly(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message->setFrameShape(QFrame::NoFrame);
    message->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    message->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    message->document()->setDocumentMargin(0);
    message->setFont(headlineFont(option.font));
    message->viewport()->setAutoFillBackground(false);
    QPalette palette = message->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    message->setPalette(palette);

    auto* time = new QLabel(editor);
    time->setObjectName(QStringLiteral("timeText"));
    time->setTextFormat(Qt::PlainText);
    time->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    time->setFont(subheadlineFont(option.font));
    time->setLayoutDirection(Qt::LeftToRight);
    time->setAlignment(Qt::AlignAbsolute | timeAlignment(option.direction) | Qt::AlignVCenter);
    ViewStyle::setTextColor(time, timeColor(option.palette));
    return editor;
}

void LogViewRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* message = editor->findChild<QTextEdit*>(QStringLiteral("messageText"))) {
        const QString text = index.data(PrintLogListModel::MessageRole).toString();
        message->document()->setDefaultTextOption(wrapping(text, editor->layoutDirection()));
        message->setPlainText(text);
    }
    if (auto* time = editor->findChild<QLabel*>(QStringLiteral("timeText")))
        time->setText(index.data(PrintLogListModel::TimestampTextRole).toString());
}

void LogViewRowDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The editor covers the whole row, and its children are placed in its own coordinates through
    // the same areas and visualRect as paint, with the same choice of time width.
    editor->setGeometry(option.rect);
    const QRect local(QPoint(0, 0), option.rect.size());
    const QString time = index.data(PrintLogListModel::TimestampTextRole).toString();
    const Areas at = areas(local, option.font,
        std::max(
            timeColumnWidth(option, index), QFontMetrics(subheadlineFont(option.font)).horizontalAdvance(time) + 2));
    if (auto* message = editor->findChild<QTextEdit*>(QStringLiteral("messageText")))
        message->setGeometry(QStyle::visualRect(option.direction, local, at.message));
    if (auto* time = editor->findChild<QLabel*>(QStringLiteral("timeText")))
        time->setGeometry(QStyle::visualRect(option.direction, local, at.time));
}
