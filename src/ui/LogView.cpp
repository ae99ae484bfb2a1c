#include "ui/LogView.h"

#include "localization/LocalizationManager.h"
#include "platform/NotificationCenter.h"
#include "platform/StringFormat.h"
#include "ui/LogViewRowDelegate.h"
#include "ui/PrintLogListModel.h"
#include "ui/widgets/ViewStyle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QString localized(const char* key)
{
    return LocalizationManager::shared().localizedString(QString::fromUtf8(key));
}

QLabel* selectableLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The list scrolls from the keyboard like a page of text: the rows are not selectable,
// so the keys move the view, not a current row.
class LogList : public QListView {
public:
    using QListView::QListView;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        QScrollBar* bar = verticalScrollBar();
        switch (event->key()) {
        case Qt::Key_Up:
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_Down:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
        case Qt::Key_Space:
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case Qt::Key_Home:
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
            break;
        case Qt::Key_End:
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            break;
        default:
            QListView::keyPressEvent(event);
            return;
        }
        event->accept();
    }
};

void setGray(QLabel* label)
{
    ViewStyle::setTextColor(label, ViewStyle::systemGray(label->palette().color(QPalette::Window)));
}

} // namespace

LogView::LogView(QList<PrintLog> logs, QWidget* parent)
    : QWidget(parent)
    , m_logs(std::move(logs))
    , m_layout(new QVBoxLayout(this))
{
    setMinimumSize(300, 400);
    m_layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
    NotificationCenter::defaultCenter().addObserver(
        NotificationName::languageChanged, this, [this](const Notification&) { rebuild(); });
}

void LogView::rebuild()
{
    m_refreshView = QUuid::createUuid();
    delete m_content;
    m_content = buildContent();
    m_layout->addWidget(m_content);
}

QWidget* LogView::buildContent()
{
    auto* content = new QWidget(this);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 16, 16, 16);
    QLabel* title = selectableLabel(localized("Print Logs"), content);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(LogViewRowDelegate::headlineFont(title->font()));
    auto* close = new QPushButton(localized("Close"), content);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &LogView::dismissRequested);
    header->addWidget(title);
    header->addStretch();
    header->addWidget(close);

    if (m_logs.isEmpty()) {
        // The header stays at the top, as with a list; the line sits under it.
        QLabel* empty = selectableLabel(localized("No logs yet"), content);
        empty->setObjectName(QStringLiteral("emptyLabel"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setContentsMargins(16, 16, 16, 16);
        setGray(empty);
        stack->addLayout(header);
        stack->addWidget(empty);
        stack->addStretch();
        return content;
    }

    stack->addLayout(header);
    QLabel* count = selectableLabel(
        StringFormat::format(localized("Total %d log entries"), { static_cast<qlonglong>(m_logs.size()) }), content);
    count->setObjectName(QStringLiteral("countLabel"));
    QFont captionFont = count->font();
    captionFont.setPointSizeF(captionFont.pointSizeF() * 0.85);
    count->setFont(captionFont);
    count->setAlignment(Qt::AlignCenter);
    count->setContentsMargins(16, 0, 16, 0);
    setGray(count);
    stack->addWidget(count);

    auto* list = new LogList(content);
    list->setObjectName(QStringLiteral("logList"));
    list->setModel(new PrintLogListModel(m_logs, list));
    list->setItemDelegate(new LogViewRowDelegate(list));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll bar that comes and goes would change the rows' width, and every row
    // would be measured again.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tab reaches the list and the keys scroll it; a ring shows where the keyboard is.
    list->setFocusPolicy(Qt::StrongFocus);
    ViewStyle::addFocusRing(list);
    // Messages wrap, so rows are as tall as their text; a new width measures them again.
    list->setResizeMode(QListView::Adjust);
    list->setLayoutMode(QListView::Batched);
    list->setBatchSize(500);
    // The row under the pointer shows its texts as selectable, copyable text.
    list->setMouseTracking(true);
    connect(list, &QListView::entered, list, [list](const QModelIndex& index) {
        const QModelIndex open = list->property("openRow").toPersistentModelIndex();
        // Not while a button is held: a selection is being made.
        if (open == index || QApplication::mouseButtons() != Qt::NoButton)
            return;
        if (open.isValid() && list->isPersistentEditorOpen(open))
            list->closePersistentEditor(open);
        list->openPersistentEditor(index);
        list->setProperty("openRow", QVariant::fromValue(QPersistentModelIndex(index)));
    });
    stack->addWidget(list, 1);
    return content;
}
