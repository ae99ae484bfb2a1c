/*
 * Builds the language sheet in its constructor and keeps the list in step with the search field.
 * Each text change refills the tree from LanguageList::filtered and ticks the row whose code
 * equals m_selectedLanguage. A click or activation hands the row's code to selectLanguage, which
 * sets the language through LocalizationManager and emits dismissRequested; Cancel only emits
 * dismissRequested.
 */
#include "ui/LanguageSelectorView.h"
#include "ui/widgets/ViewStyle.h"

#include "localization/LocalizationManager.h"
#include "ui/LanguageList.h"
#include "ui/LanguageRowDelegate.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QColor systemBlue(0, 122, 255);
constexpr int checkColumnWidth = 28;
// Each row keeps its language code under this role in column 0. shownCodes and both row signals
// read it back from there, whichever column was hit.
constexpr int codeRole = Qt::UserRole;

QString localized(const char* key)
{
    return LocalizationManager::shared().localizedString(QString::fromUtf8(key));
}

// The theme's "checkmark" when it has one, else a drawn tick; blue either way.
QIcon checkmarkIcon(int size)
{
    QPixmap pixmap = ViewStyle::transparentPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QIcon themed = QIcon::fromTheme(QStringLiteral("checkmark"));
    if (!themed.isNull()) {
        themed.paint(&painter, QRect(0, 0, size, size));
        // SourceIn keeps the themed icon's coverage but replaces its colours with systemBlue.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRect(0, 0, size, size), systemBlue);
        return QIcon(pixmap);
    }
    QPainterPath tick;
    // The tick's points are fractions of size: at 16 px it runs (2.88, 8.8), (6.72, 12.48),
    // (13.44, 3.84), drawn with a 2.08 px pen.
    tick.moveTo(size * 0.18, size * 0.55);
    tick.lineTo(size * 0.42, size * 0.78);
    tick.lineTo(size * 0.84, size * 0.24);
    painter.setPen(QPen(systemBlue, size * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    return QIcon(pixmap);
}

} // namespace

LanguageSelectorView::LanguageSelectorView(QWidget* parent)
    : QWidget(parent)
    , m_selectedLanguage(LocalizationManager::shared().currentLanguage())
{
    setFixedSize(300, 400);
    auto* stack = new QVBoxLayout(this);
    stack->setSpacing(16);
    stack->setContentsMargins(0, 16, 0, 16);

    auto* title = new QLabel(localized("Select Language"), this);
    title->setObjectName(QStringLiteral("title"));
    title->setTextFormat(Qt::PlainText);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    stack->addWidget(title, 0, Qt::AlignHCenter);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("searchField"));
    m_search->setPlaceholderText(localized("Search"));
    QPalette searchPalette = m_search->palette();
    searchPalette.setColor(QPalette::PlaceholderText, ViewStyle::secondaryTextColor(m_search, QPalette::Base));
    m_search->setPalette(searchPalette);
    // The placeholder is centred by its ink, as the buttons' titles are; typed text
    // (the Latin codes, say) keeps the usual place.
    const int placeholderShift = ViewStyle::inkCentringShift(m_search->font(), m_search->placeholderText());
    // The shift goes on the top margin and its negative on the bottom, which moves the text down
    // by shift without changing the field's height. Once anything is typed, both margins return to
    // 0. The lambda runs once now and again on each text change.
    const auto placeText = [search = m_search, placeholderShift] {
        const int shift = search->text().isEmpty() ? placeholderShift : 0;
        search->setTextMargins(0, shift, 0, -shift);
    };
    placeText();
    connect(m_search, &QLineEdit::textChanged, this, placeText);
    // Typing starts at once: the sheet opens with the search field focused.
    m_search->setFocus(Qt::OtherFocusReason);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 0, 16, 0);
    searchRow->addWidget(m_search);
    stack->addLayout(searchRow);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("languageList"));
    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    // Rows have no children: the root's empty branch column only sets the names in
    // a little from the list's edge.
    m_list->setRootIsDecorated(true);
    m_list->setIndentation(8);
    m_list->setUniformRowHeights(true);
    // Only the name column gets the baseline-aligned delegate; column 1 holds nothing but the tick
    // icon.
    m_list->setItemDelegateForColumn(0, new LanguageRowDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Reached with Tab; arrows move, Return or Enter picks the row.
    m_list->setFocusPolicy(Qt::TabFocus);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setIconSize(QSize(16, 16));
    // Column 0 takes all the width left after the fixed 28 px tick column.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    m_list->header()->resizeSection(1, checkColumnWidth);
    stack->addWidget(m_list, 1);

    auto* cancel = new QPushButton(localized("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    stack->addWidget(cancel, 0, Qt::AlignHCenter);

    // Each keystroke rebuilds every row from scratch through fillList.
    connect(m_search, &QLineEdit::textChanged, this, &LanguageSelectorView::fillList);
    connect(m_list, &QTreeWidget::itemClicked, this,
        [this](QTreeWidgetItem* item, int) { selectLanguage(item->data(0, codeRole).toString()); });
    connect(m_list, &QTreeWidget::itemActivated, this,
        [this](QTreeWidgetItem* item, int) { selectLanguage(item->data(0, codeRole).toString()); });
    connect(cancel, &QPushButton::clicked, this, &LanguageSelectorView::dismissRequested);
    // With the field still empty, the first fill shows all 50 languages.
    fillList();
}

QString LanguageSelectorView::searchText() const
{
    return m_search->text();
}

QStringList LanguageSelectorView::shownCodes() const
{
    QStringList codes;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        codes.append(m_list->topLevelItem(i)->data(0, codeRole).toString());
    return codes;
}

void LanguageSelectorView::fillList()
{
    // clear() deletes every old item before the new rows are made, and the tick icon is drawn
    // again on each fill.
    m_list->clear();
    const QIcon checkmark = checkmarkIcon(16);
    // The row height is the taller of the font's line and the 16 px icon, plus 8: a font height of
    // 17 gives 25. The width of 1 does not size anything, since the header's stretch and fixed
    // sections set the column widths.
    const int rowHeight = std::max(m_list->fontMetrics().height(), 16) + 8; // 4 above, 4 below
    for (const LanguageList::Language& language : LanguageList::filtered(m_search->text())) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, language.name);
        item->setData(0, codeRole, language.code);
        item->setSizeHint(0, QSize(1, rowHeight));
        // If the current language matches no code in the list, every row stays unticked.
        if (language.code == m_selectedLanguage)
            item->setIcon(1, checkmark);
    }
}

void LanguageSelectorView::selectLanguage(const QString& code)
{
    // m_chosen is never reset, so later clicks on this sheet do nothing and do not even emit
    // dismissRequested.
    if (m_chosen)
        return;
    m_chosen = true;
    m_selectedLanguage = code;
    LocalizationManager::shared().setLanguage(code);
    Q_EMIT dismissRequested();
}
