/*
 * Shows a design's winding settings in tabs with the tables, result lines and picture under them,
 * and keeps them in step with a DesignDocument. An edit runs Settings_Change(), which reads the
 * controls into a copy of the design, hands it to the document and shows the results the document
 * then holds. The other way, the document's changed signal runs showSettings(), which blocks the
 * signals of the controls it sets, so that filling them does not count as an edit. Results reach
 * the widgets through showSheet(), whether an edit, a new language or the showing of the window
 * calls for them.
 */
#include "windingsheetwindow.h"

#include "coregeometry.h"
#include "decimalseparator.h"
#include "designedits.h"
#include "deviationtablemodel.h"
#include "deviationtexts.h"
#include "dialogform.h"
#include "guidepages.h"
#include "linearea.h"
#include "namedelegate.h"
#include "rectifiertablemodel.h"
#include "rectifiertexts.h"
#include "safetytexts.h"
#include "sheettexts.h"
#include "spokenname.h"
#include "textcolour.h"
#include "windingpicturewidget.h"
#include "windingtablemodel.h"
#include "windingtableview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The settings' tabs, the primary's last.
enum class SettingGroup
{
    // The values index GroupTitles, the grids of createSettings() and the tabs themselves, so
    // their order here is the order on the screen.
    Wire,
    Insulation,
    Steel,
    Safety,
};
// Sizes the arrays in createSettings() and is checked against GroupTitles. A new group needs this
// number raised as well as a title, or its value would index past the grids.
constexpr int SettingGroupCount = 4;
// clang-format off
const char* const GroupTitles[] = {
    QT_TRANSLATE_NOOP("WindingSheetWindow", "Провод и укладка"),
    QT_TRANSLATE_NOOP("WindingSheetWindow", "Изоляция"),
    QT_TRANSLATE_NOOP("WindingSheetWindow", "Сталь и сердечник"),
    QT_TRANSLATE_NOOP("WindingSheetWindow", "Безопасность"),
};
// Stands apart from GroupTitles because the primary's page is not filled from SettingRows and has
// no SettingGroup.
constexpr const char* PrimaryGroupTitle = QT_TRANSLATE_NOOP("WindingSheetWindow", "Первичная");
// clang-format on
static_assert(std::size(GroupTitles) == SettingGroupCount);

// Tells createSetting() which control to make for a row. The kinds other than Number keep their
// control in a member of its own, by which the rest of the window reads and fills it.
enum class Kind
{
    Number, // a spin box over `value` within `range`
    Grade,  // the enamel grade
    Steel,  // the steel grade, with the loss of one's own steel beside it
    Check,  // a box that says its caption itself
    // The safety standard's: the insulation's class, the bobbin's sections,
    // the insulation between primary and secondaries (which follows the one
    // between windings until it is set) and the screen.
    InsulationClass,
    Sections,
    // Has a range as Number does but no `value`, so the loops of settings() and showSettings()
    // pass it by.
    PrimaryInsulation,
    Screen,
};

// One line of the settings: its texts, the control it needs and where it belongs. The index of a
// row also finds its control and caption in m_settingControls and m_settingCaptions.
struct SettingRow
{
    // createSetting() dereferences that range for Number and PrimaryInsulation, so rows of these
    // two kinds must give one; the others may leave it null.
    FormRow form; // a number's range is the form's
    Kind kind;
    // The member of WindingSettings that the spin box edits, or nullptr. settings() and
    // showSettings() cast the control of a row that has one to QDoubleSpinBox without asking, so
    // it may be set only where createSetting() makes a NumberField.
    double WindingSettings::*value;
    // Shown only on the cores that have this trait; nothing: on every core.
    bool CoreTraits::*shownFor = nullptr;
    SettingGroup group = SettingGroup::Wire;
};

// clang-format off
// Each tab lays its rows in pairs, left and right: a long caption pairs with
// a short one, so the tabs stay as narrow as a small screen needs.
const SettingRow SettingRows[] = {
    {{"cmbGrade", QT_TRANSLATE_NOOP("WindingSheetWindow", "Изоляция провода:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Класс эмалевой изоляции провода: класс 2 — обычная для сетевых обмоток толстая эмаль (ПЭТВ-2)"), nullptr}, Kind::Grade, nullptr, nullptr, SettingGroup::Wire},
    {{"spnBobbin", QT_TRANSLATE_NOOP("WindingSheetWindow", "Стенка каркаса tb, мм:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Толщина стенки и щечек каркаса катушки, мм; на тороиде — изоляции, намотанной на сердечник"), &BobbinRange}, Kind::Number, &WindingSettings::bobbin, nullptr, SettingGroup::Insulation},
    {{"spnInsulation", QT_TRANSLATE_NOOP("WindingSheetWindow", "Изоляция между обмотками ti, мм:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Толщина изоляции поверх каждой обмотки, мм"), &InsulationRange}, Kind::Number, &WindingSettings::insulation, nullptr, SettingGroup::Insulation},
    {{"spnLay", QT_TRANSLATE_NOOP("WindingSheetWindow", "Коэффициент укладки k:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Во сколько раз виток занимает больше места, чем провод: 1,05 — аккуратная рядовая намотка, 1,15 и больше — неровная"), &LayRange}, Kind::Number, &WindingSettings::lay, nullptr, SettingGroup::Wire},
    {{"spnClearance", QT_TRANSLATE_NOOP("WindingSheetWindow", "Зазор до сердечника cl, мм:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Зазор между наружной обмоткой и сердечником, мм"), &ClearanceRange}, Kind::Number, &WindingSettings::clearance, nullptr, SettingGroup::Insulation},
    {{"spnStacking", QT_TRANSLATE_NOOP("WindingSheetWindow", "Заполнение сталью kst:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Какая часть толщины набора — сталь, а не изоляция между пластинами: 0,95 для пластин 0,35–0,5 мм"), &StackingRange}, Kind::Number, &WindingSettings::stacking, nullptr, SettingGroup::Steel},
    {{"cmbSteel", QT_TRANSLATE_NOOP("WindingSheetWindow", "Сталь сердечника:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Электротехническая сталь: H105-30 и M-6 — текстурованная лента ленточных П-образных и тороидальных сердечников, M…-…A — пластины по EN 10106, где число в названии — наибольшие потери при 1,5 Тл и 50 Гц, Вт/кг, умноженные на 100"), nullptr}, Kind::Steel, nullptr, nullptr, SettingGroup::Steel},
    {{"spnAmbient", QT_TRANSLATE_NOOP("WindingSheetWindow", "Воздух вокруг Ta, °C:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Температура воздуха вокруг трансформатора, °C"), &AmbientRange}, Kind::Number, &WindingSettings::ambient, nullptr, SettingGroup::Steel},
    {{"spnTemperature", QT_TRANSLATE_NOOP("WindingSheetWindow", "Температура обмоток T, °C:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Температура обмоток, при которой считается сопротивление провода, °C"), &TemperatureRange}, Kind::Number, &WindingSettings::temperature, nullptr, SettingGroup::Wire},
    {{"spnCooling", QT_TRANSLATE_NOOP("WindingSheetWindow", "Теплоотдача α, Вт/(м²·К):"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Сколько ватт отдает квадратный метр поверхности на градус перегрева: около 10 в спокойном воздухе"), &CoolingRange}, Kind::Number, &WindingSettings::cooling, nullptr, SettingGroup::Steel},
    {{"spnHole", QT_TRANSLATE_NOOP("WindingSheetWindow", "Отверстие для челнока, мм:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Сколько отверстия тора должно остаться свободным, чтобы прошел челнок, мм"), &HoleRange}, Kind::Number, &WindingSettings::hole, &CoreTraits::throughHole, SettingGroup::Wire},
    {{"chkCompensate", QT_TRANSLATE_NOOP("WindingSheetWindow", "Витки вторичных с учетом падения напряжения"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Намотать вторичные обмотки с числом витков, которое дает их напряжение под полной нагрузкой, а не без нагрузки"), nullptr}, Kind::Check, nullptr, nullptr, SettingGroup::Wire},
    {{"spnInterlayer", QT_TRANSLATE_NOOP("WindingSheetWindow", "Изоляция между слоями, мм:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Толщина бумаги или пленки, проложенной между слоями каждой обмотки, мм: обмотка из L слоев становится толще на (L − 1) таких прокладок. 0 — без прокладок"), &InterlayerRange}, Kind::Number, &WindingSettings::interlayer, nullptr, SettingGroup::Insulation},
    {{"spnMinWire", QT_TRANSLATE_NOOP("WindingSheetWindow", "Наименьший диаметр провода, мм:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Тоньше этого провод не берется, даже если току хватило бы и более тонкого: тонкий провод рвется при намотке, мм без изоляции"), &MinWireRange}, Kind::Number, &WindingSettings::minWire, nullptr, SettingGroup::Wire},
    {{"cmbInsulationClass", QT_TRANSLATE_NOOP("WindingSheetWindow", "Класс нагревостойкости изоляции:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Класс изоляции обмоток по нагревостойкости: по нему IEC 61558 ограничивает температуру обмоток при проверке нагрева. Эмаль ПЭТВ-2 — класс B"), nullptr}, Kind::InsulationClass, nullptr, nullptr, SettingGroup::Insulation},
    {{"cmbBobbin", QT_TRANSLATE_NOOP("WindingSheetWindow", "Каркас:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Одна секция — обмотки одна поверх другой; две секции — первичная и вторичные рядом, каждая в своей половине высоты окна, между ними перегородка"), nullptr}, Kind::Sections, nullptr, nullptr, SettingGroup::Safety},
    {{"spnPrimaryInsulation", QT_TRANSLATE_NOOP("WindingSheetWindow", "Изоляция первичной от вторичных, мм:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Толщина всей изоляции между первичной и вторичными, всех ее слоев, мм; пока не задана — как изоляция между обмотками"), &PrimaryInsulationRange}, Kind::PrimaryInsulation, nullptr, nullptr, SettingGroup::Safety},
    {{"spnPartition", QT_TRANSLATE_NOOP("WindingSheetWindow", "Перегородка, мм:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Толщина перегородки двухсекционного каркаса, мм: литая перегородка от 1 мм — усиленная изоляция"), &PartitionRange}, Kind::Number, &WindingSettings::partition, nullptr, SettingGroup::Safety},
    {{"spnInsulationLayers", QT_TRANSLATE_NOOP("WindingSheetWindow", "Слоев ленты:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Из скольких слоев ленты эта изоляция: для усиленной — не меньше 3 слоев, вместе не тоньше 0,3 мм, или 1 мм сплошной"), &InsulationLayersRange}, Kind::Number, &WindingSettings::insulationLayers, nullptr, SettingGroup::Safety},
    {{"spnMarginTape", QT_TRANSLATE_NOOP("WindingSheetWindow", "Краевая лента, мм:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Ширина краевой ленты у каждой щечки, мм: слои каждой обмотки не доходят до щечек на столько, и путь утечки между обмотками удлиняется"), &MarginTapeRange}, Kind::Number, &WindingSettings::marginTape, nullptr, SettingGroup::Insulation},
    {{"chkScreen", QT_TRANSLATE_NOOP("WindingSheetWindow", "Экран между первичной и вторичными"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Медная фольга между первичной и вторичными, с изоляцией первичной с каждой стороны; ее вывод соединяют с защитным заземлением"), nullptr}, Kind::Screen, nullptr, nullptr, SettingGroup::Safety},
    {{"spnScreen", QT_TRANSLATE_NOOP("WindingSheetWindow", "Толщина экрана, мм:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Толщина медной фольги экрана, мм"), &ScreenRange}, Kind::Number, &WindingSettings::screenThickness, nullptr, SettingGroup::Safety},
    {{"spnSoftStartLimit", QT_TRANSLATE_NOOP("WindingSheetWindow", "Бросок при плавном пуске, × I1:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Какой бросок тока при включении допускает резистор плавного пуска, в токах первичной I1: по нему выбирается сопротивление резистора"), &SoftStartLimitRange}, Kind::Number, &WindingSettings::softStartLimit, nullptr, SettingGroup::Steel},
    {{"spnJointGap", QT_TRANSLATE_NOOP("WindingSheetWindow", "Зазор в стыках, мм:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Воздушный зазор, которому равны стыки пластин или половин ленточного сердечника, мм: 0,01–0,03 у плотно собранного сердечника. Он добавляет ток намагничивания; измеренный ток холостого хода позволяет его уточнить"), &JointGapRange}, Kind::Number, &WindingSettings::jointGap, &CoreTraits::joints, SettingGroup::Steel},
};

// In the order in which createSetting() adds the grades, since retranslate() matches text and item
// by position.
const char* const GradeItems[] = {
    QT_TRANSLATE_NOOP("WindingSheetWindow", "класс 1"),
    QT_TRANSLATE_NOOP("WindingSheetWindow", "класс 2"),
};

// Must stay the text of the list's last item, which retranslate() finds by count() - 1.
constexpr const char* OwnSteel = QT_TRANSLATE_NOOP("WindingSheetWindow", "Своя");
// The loss field stands beside the steel's list without a caption, so a screen reader needs this
// name to tell what it is.
constexpr const char* SteelLossName = QT_TRANSLATE_NOOP("WindingSheetWindow", "Потери своей стали, Вт/кг");
constexpr const char* SteelLossTip = QT_TRANSLATE_NOOP("WindingSheetWindow", "Удельные потери стали при 1,5 Тл и 50 Гц, Вт/кг; у стали из списка — ее наибольшие");
// clang-format on

// Pairs of caption and control in a line of a tab.
constexpr int SettingColumns = 2;
constexpr int Margin = 4; // pixels round the sheet: the tabs leave it room on a 640-pixel screen

// A refresh passes over the result labels whether or not their texts changed; a label whose text
// is equal is left alone and asks for no new layout.
void showText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

// Qt::Window makes this a window of its own although it has a parent, which still deletes it. The
// document is referred to, not copied, so it must outlive the window. The order of the calls
// matters: connecting and filling need the widgets, and retranslate() comes last because it ends
// in showSheet(), which touches nearly everything made before.
WindingSheetWindow::WindingSheetWindow(DesignDocument& document, QWidget* owner)
    : QWidget(owner, Qt::Window), m_form(this, "WindingSheetWindow", WithGuideHint),
      m_document(document)
{
    setObjectName("frmWinding");
    createWidgets();
    createConnections();
    showSettings();
    retranslate();
}

// The creators run in the order they lean on each other: createTable() chains the fields of the
// primary's tab, which createSettings() has built by then, and the m_tblLoad it makes is laid
// among the results further down.
void WindingSheetWindow::createWidgets()
{
    QTabWidget* settings = createSettings();
    createTable();
    QLayout* lines = createResultLines();
    m_wndPicture = new WindingPicture(this);

    // The lines keep every word, wrapped: where the screen leaves them too
    // little height they scroll, rather than be cut. No control is among
    // them, so none ever scrolls out of sight.
    auto* results = new QWidget(this);
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    // The labels were made with the window as their parent; adding their layout here moves them
    // under `results`, so they scroll with it.
    resultsLayout->addLayout(lines);
    resultsLayout->addWidget(m_tblLoad);
    resultsLayout->addLayout(createDeviation(results));
    // Spare height gathers at the foot instead of spreading the lines apart when the area is
    // taller than they need.
    resultsLayout->addStretch(1);
    // QScrollArea wants a widget's layout in place before it takes the widget, so the area is made
    // after `results` is filled. It owns `results` from then on.
    auto* lineArea = new LineArea(results, this);
    lineArea->setObjectName("scrLines");

    auto* bottom = new QHBoxLayout;
    // The width is shared three to one: of 800 pixels about 600 go to the lines and 200 to the
    // picture, as far as their smallest sizes allow.
    bottom->addWidget(lineArea, 3);
    bottom->addWidget(m_wndPicture, 1);

    // The buttons stay in sight whatever the window's size.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdCard);
    buttons->addWidget(m_cmdRectifier);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Spacing);
    bottom->setSpacing(Spacing);
    resultsLayout->setSpacing(Spacing);
    layout->addWidget(settings);
    layout->addWidget(m_tblWindings);
    layout->addWidget(m_tblRectifiers);
    layout->addWidget(m_lblRectifierDetails);
    // The one row with a stretch, so the height left over by the tabs, tables and buttons goes to
    // the lines and the picture.
    layout->addLayout(bottom, 1);
    layout->addLayout(buttons);
}

// A control of the settings' table, and the cell it takes there when it
// is more than the control itself.
QWidget* WindingSheetWindow::createSetting(std::size_t index, QLayout*& cell)
{
    // createSettings() calls this once for each row of SettingRows, so the members set below are
    // filled once. `cell` stays null unless a row needs more than its control, and the caller then
    // lays out the control itself.
    const SettingRow& row = SettingRows[index];
    cell = nullptr;
    switch (row.kind) {
    case Kind::Number:
        return new NumberField(*row.form.range, this);
    case Kind::Grade:
        m_cmbGrade = new QComboBox(this);
        // The grade travels as the item's data, so reading and filling go by value and not by
        // position. The text is blank until retranslate() sets it.
        m_cmbGrade->addItem(QString(), int(EnamelGrade::Grade1));
        m_cmbGrade->addItem(QString(), int(EnamelGrade::Grade2));
        return m_cmbGrade;
    case Kind::Steel: {
        m_cmbSteel = new QComboBox(this);
        for (const SteelGrade& steel : SteelGrades())
            m_cmbSteel->addItem(QString::fromLatin1(steel.name), QString::fromLatin1(steel.name));
        // The item for one's own steel must come last: retranslate() names it by that place, and
        // showSettings() falls back on it for a steel the list does not have.
        m_cmbSteel->addItem(QString(), QString());
        // This second control of the row does not get into m_settingControls or m_numbers, so
        // connecting, reading, filling and translating it are each done by name.
        m_spnSteelLoss = new NumberField(SteelLossRange, this);
        m_spnSteelLoss->setObjectName("spnSteelLoss");
        auto* both = new QHBoxLayout;
        both->addWidget(m_cmbSteel, 1);
        both->addWidget(m_spnSteelLoss);
        // The grid receives the pair, while the list alone is returned, so the row's caption and
        // its place in m_settingControls belong to the list.
        cell = both;
        return m_cmbSteel;
    }
    case Kind::Check:
        m_chkCompensate = new QCheckBox(this);
        return m_chkCompensate;
    case Kind::InsulationClass:
        m_cmbInsulationClass = new QComboBox(this);
        // These items get their texts here at once, unlike the grades and the bobbins, which wait
        // for retranslate().
        for (const InsulationClassRecord& record : InsulationClasses)
            m_cmbInsulationClass->addItem(InsulationClassName(record.id), int(record.id));
        return m_cmbInsulationClass;
    case Kind::Sections:
        m_cmbBobbin = new QComboBox(this);
        // One must stay at position 0 and Two at 1, because retranslate() names the items by
        // position.
        m_cmbBobbin->addItem(QString(), int(BobbinSections::One));
        m_cmbBobbin->addItem(QString(), int(BobbinSections::Two));
        return m_cmbBobbin;
    case Kind::PrimaryInsulation:
        m_spnPrimaryInsulation = new NumberField(*row.form.range, this);
        return m_spnPrimaryInsulation;
    case Kind::Screen:
        m_chkScreen = new QCheckBox(this);
        return m_chkScreen;
    }
    // Each Kind returns from its own case above, so this is met only with a value outside the
    // enum.
    return nullptr;
}

// The settings in tabs by what they are about, each tab's in pairs of
// caption and control, line by line; the primary's tab last.
QTabWidget* WindingSheetWindow::createSettings()
{
    // Makes a page with a grid for each group first, then deals the rows of SettingRows out to
    // them in the table's order, so rows of different groups may be mixed there.
    m_tabSettings = new QTabWidget(this);
    m_tabSettings->setObjectName("tabSettings");
    m_tabSettings->setDocumentMode(true);
    QGridLayout* grids[SettingGroupCount];
    // Counts the places taken in each group's grid; the next row of a group goes to the place its
    // count gives.
    int places[SettingGroupCount] = {};
    for (QGridLayout*& grid : grids) {
        auto* page = new QWidget(m_tabSettings);
        grid = new QGridLayout(page);
        grid->setContentsMargins(0, LineSpacing, 0, 0);
        grid->setHorizontalSpacing(Spacing);
        grid->setVerticalSpacing(LineSpacing);
        // The columns of controls, 1 and 3, share the spare width, while the captions in 0 and 2
        // keep to what their texts need.
        for (int column = 1; column < SettingColumns * 2; column += 2)
            grid->setColumnStretch(column, 1);
        m_tabSettings->addTab(page, QString());
    }
    for (std::size_t i = 0; i < std::size(SettingRows); ++i) {
        const SettingRow& row = SettingRows[i];
        QLayout* cell = nullptr;
        const FormLine added = m_form.add(row.form, createSetting(i, cell));
        QWidget* control = added.field;
        QLabel* caption = added.caption; // nothing for a box, which says its caption itself
        // Both lists grow with every row, even where the caption is null. Leaving one out would
        // shift the later ones, and showSheet() would hide the wrong controls.
        m_settingControls << control;
        m_settingCaptions << caption;
        // Collects each NumberField among the rows, that of PrimaryInsulation included, for
        // createConnections() to join to Settings_Change().
        if (auto* number = qobject_cast<QDoubleSpinBox*>(control))
            m_numbers << number;
        QGridLayout* grid = grids[int(row.group)];
        int& place = places[int(row.group)];
        const int line = place / SettingColumns;
        const int column = place % SettingColumns * 2;
        ++place;
        if (!caption) {
            grid->addWidget(control, line, column, 1, 2);
            continue;
        }
        grid->addWidget(caption, line, column);
        // The steel's row is the one that brings a layout, with the list and the loss field in a
        // single cell.
        if (cell)
            grid->addLayout(cell, line, column + 1);
        else
            grid->addWidget(control, line, column + 1);
    }
    // An empty row after the last one takes up the spare height. The tabs share one height, so a
    // page with few lines would otherwise have them drawn apart.
    for (QGridLayout* grid : grids)
        grid->setRowStretch(grid->rowCount(), 1);

    auto* primary = new QWidget(m_tabSettings);
    auto* primaryLayout = new QVBoxLayout(primary);
    primaryLayout->setContentsMargins(0, LineSpacing, 0, 0);
    primaryLayout->setSpacing(LineSpacing);
    primaryLayout->addLayout(createPrimaryForm());
    primaryLayout->addLayout(createKeptPrimary());
    primaryLayout->addStretch(1);
    // Added after the groups' pages, so its index is SettingGroupCount, the number under which
    // retranslate() sets its title.
    m_tabSettings->addTab(primary, QString());
    return m_tabSettings;
}

// Makes the tables and the two buttons without laying them out; createWidgets() does that. The
// windings' table and the load's table are two views of one model, so a single setSheet() fills
// both.
void WindingSheetWindow::createTable()
{
    m_model = new WindingTableModel(this);
    m_tblWindings = new WindingTableView(this);
    m_tblWindings->setObjectName("tblWindings");
    m_tblWindings->setModel(m_model);
    m_tblWindings->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only a secondary's name is edited, where it stands; F2 is the core's
    // key in this window as in the main one, so typing starts the edit.
    m_tblWindings->setEditTriggers(QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::AnyKeyPressed);
    // A view does not take over the delegate of a column, so the table is also named as its
    // parent, which sees to its deletion.
    m_tblWindings->setItemDelegateForColumn(int(SheetColumn::Name),
                                            new NameDelegate(m_tblWindings));
    m_tblWindings->setWordWrap(false);

    // Shown while some secondary feeds a rectifier.
    m_rectifierModel = new RectifierTableModel(this);
    m_tblRectifiers = new WindingTableView(this);
    m_tblRectifiers->setObjectName("tblRectifiers");
    m_tblRectifiers->setModel(m_rectifierModel);
    m_tblRectifiers->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tblRectifiers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblRectifiers->setWordWrap(false);
    m_tblRectifiers->hide();
    // What each rectifier's diodes, capacitors and regulator must stand.
    m_lblRectifierDetails = new QLabel(this);
    m_lblRectifierDetails->setObjectName("lblRectifierDetails");
    m_lblRectifierDetails->setTextFormat(Qt::PlainText);
    m_lblRectifierDetails->setWordWrap(true);
    m_lblRectifierDetails->setTextInteractionFlags(Qt::TextSelectableByMouse);
    SetTextColour(m_lblRectifierDetails, BlueText);
    m_lblRectifierDetails->hide();

    // What the secondaries give under load, for the secondaries alone:
    // the model's last columns, which the table above leaves out.
    m_tblLoad = new WindingTableView(this);
    m_tblLoad->setObjectName("tblLoad");
    m_tblLoad->setModel(m_model);
    m_tblLoad->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tblLoad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblLoad->setWordWrap(false);
    // The load's table keeps the name beside its own columns, to tell the rows apart. The table
    // above gives up the load columns and RequiredDiameter; the remaining columns show there
    // alone.
    for (int column = 0; column < SheetColumnCount; ++column) {
        const bool load = IsLoadColumn(SheetColumn(column));
        m_tblLoad->setColumnHidden(column, !load && column != int(SheetColumn::Name));
        m_tblWindings->setColumnHidden(column, load || SheetColumn(column) ==
                                                           SheetColumn::RequiredDiameter);
    }
    // Which rows are hidden is the view's affair, not the model's, so it is settled again after
    // each reset. The connection is made after setModel(), so the view has dealt with the reset
    // before its rows are hidden.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        for (int row = 0; row < m_model->rowCount(); ++row)
            m_tblLoad->setRowHidden(row, m_model->isPrimaryRow(row));
    });

    m_cmdRectifier = new QPushButton(this);
    m_cmdRectifier->setObjectName("cmdRectifier");
    m_cmdCard = new QPushButton(this);
    m_cmdCard->setObjectName("cmdCard");

    // The primary's tab in the order its fields are read.
    QWidget* const order[] = {
        m_cmbPrimary,     m_chkBifilar,      m_spnTaps[0],     m_spnTaps[1],      m_spnTaps[2],
        m_chkKeepPrimary, m_spnPrimaryTurns, m_spnPrimaryWire, m_spnPrimaryBuild, m_spnAddedTurns,
        m_cmdAddSection,  m_spnTestTurns,    m_spnTestVoltage, m_spnTestMains,    m_cmdFromTest};
    // Each call links one field to the next, so the 15 fields take 14 calls. A field added to the
    // tab belongs in the list, at its place in the reading order.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The winding's lines and the transformer's at full load side by side.
QLayout* WindingSheetWindow::createResultLines()
{
    auto* windingLines = new QVBoxLayout;
    auto* loadLines = new QVBoxLayout;
    for (QVBoxLayout* lines : {windingLines, loadLines})
        lines->setSpacing(LineSpacing);
    // Takes the member pointer by reference, so a label is made, stored and laid out in one call.
    // The order of the calls below is the order of the lines on the screen.
    const auto addLine = [this](QVBoxLayout* lines, QLabel*& label, const char* name) {
        label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        // Keeps a character such as < in a line from being taken for markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        SetTextColour(label, BlueText);
        lines->addWidget(label);
    };
    addLine(windingLines, m_lblGeometry, "lblGeometry");
    addLine(windingLines, m_lblKeptPrimary, "lblKeptPrimary");
    // A line that may have nothing to say starts hidden; showSheet() shows it once there is a
    // text, so it leaves no gap in the column.
    m_lblKeptPrimary->hide();
    addLine(windingLines, m_lblPrimaryForm, "lblPrimaryForm");
    m_lblPrimaryForm->hide();
    // The rectifier rows the last change filled again.
    addLine(windingLines, m_lblRefill, "lblRefill");
    m_lblRefill->hide();
    addLine(windingLines, m_lblBuild, "lblBuild");
    addLine(windingLines, m_lblFill, "lblFill");
    addLine(windingLines, m_lblMass, "lblMass");
    addLine(windingLines, m_lblLoss, "lblLoss");
    addLine(windingLines, m_lblFits, "lblFits");
    addLine(loadLines, m_lblIron, "lblIron");
    addLine(loadLines, m_lblInduction, "lblInduction");
    addLine(loadLines, m_lblEfficiency, "lblEfficiency");
    addLine(loadLines, m_lblHeat, "lblHeat");
    addLine(loadLines, m_lblRegulation, "lblRegulation");
    addLine(loadLines, m_lblRectifierTurns, "lblRectifierTurns");
    m_lblRectifierTurns->hide();
    addLine(loadLines, m_lblIdle, "lblIdle");
    // The safety standard's checks.
    addLine(loadLines, m_lblHeatingTest, "lblHeatingTest");
    addLine(loadLines, m_lblInsulationCheck, "lblInsulationCheck");
    addLine(loadLines, m_lblSafety, "lblSafety");
    // What happens when something goes wrong.
    addLine(loadLines, m_lblShortCircuit, "lblShortCircuit");
    addLine(loadLines, m_lblFuses, "lblFuses");
    addLine(loadLines, m_lblSwitchOn, "lblSwitchOn");
    QFont bold = m_lblFits->font();
    bold.setBold(true);
    m_lblFits->setFont(bold);
    // The two columns differ in the number and height of their lines; a stretch at the foot of
    // each keeps both packed from the top.
    windingLines->addStretch(1);
    loadLines->addStretch(1);

    auto* lines = new QHBoxLayout;
    lines->addLayout(windingLines, 1);
    lines->addLayout(loadLines, 1);
    return lines;
}

// What the windings give at the mains' ends, under the lines of the load.
QLayout* WindingSheetWindow::createDeviation(QWidget* parent)
{
    auto* part = new QVBoxLayout;
    part->setSpacing(LineSpacing);
    m_lblDeviation = new QLabel(parent);
    m_lblDeviation->setObjectName("lblDeviation");
    QFont bold = m_lblDeviation->font();
    bold.setBold(true);
    m_lblDeviation->setFont(bold);
    m_deviationModel = new DeviationTableModel(this);
    m_tblDeviation = new WindingTableView(parent);
    m_tblDeviation->setObjectName("tblDeviation");
    m_tblDeviation->setModel(m_deviationModel);
    m_tblDeviation->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tblDeviation->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblDeviation->setWordWrap(false);
    m_lblDeviationNote = new QLabel(parent);
    m_lblDeviationNote->setObjectName("lblDeviationNote");
    m_lblDeviationNote->setWordWrap(true);
    m_lblDeviationNote->setTextFormat(Qt::PlainText);
    SetTextColour(m_lblDeviationNote, BlueText);
    part->addWidget(m_lblDeviation);
    part->addWidget(m_tblDeviation);
    part->addWidget(m_lblDeviationNote);
    // The three start hidden together because showSheet() also switches them together. The casts
    // give the braces a single element type, which the two labels and the table do not share by
    // themselves.
    for (QWidget* shown :
         {static_cast<QWidget*>(m_lblDeviation), static_cast<QWidget*>(m_tblDeviation),
          static_cast<QWidget*>(m_lblDeviationNote)})
        shown->hide();
    return part;
}

// Most controls go straight to Settings_Change(), which reads the whole window and does not ask
// who sent the signal. A slot of its own stands where something else must happen before or instead
// of that.
void WindingSheetWindow::createConnections()
{
    connect(m_cmbGrade, &QComboBox::currentIndexChanged, this,
            &WindingSheetWindow::Settings_Change);
    // Not joined to Settings_Change() directly, since the loss field must follow the steel before
    // the settings are read.
    connect(m_cmbSteel, &QComboBox::currentIndexChanged, this, &WindingSheetWindow::cmbSteel_Click);
    connect(m_chkCompensate, &QCheckBox::toggled, this, &WindingSheetWindow::Settings_Change);
    connect(m_cmbInsulationClass, &QComboBox::currentIndexChanged, this,
            &WindingSheetWindow::Settings_Change);
    connect(m_cmbBobbin, &QComboBox::currentIndexChanged, this,
            &WindingSheetWindow::Settings_Change);
    // This field is also among m_numbers, so its change runs two slots: this one first, as it is
    // connected first, and then Settings_Change().
    connect(m_spnPrimaryInsulation, &QDoubleSpinBox::valueChanged, this,
            &WindingSheetWindow::spnPrimaryInsulation_Change);
    connect(m_chkScreen, &QCheckBox::toggled, this, &WindingSheetWindow::Settings_Change);
    for (QDoubleSpinBox* spin : std::as_const(m_numbers))
        connect(spin, &QDoubleSpinBox::valueChanged, this, &WindingSheetWindow::Settings_Change);
    connect(m_spnSteelLoss, &QDoubleSpinBox::valueChanged, this,
            &WindingSheetWindow::Settings_Change);
    connect(m_cmdRectifier, &QPushButton::clicked, this, &WindingSheetWindow::cmdRectifier_Click);
    connect(m_cmdCard, &QPushButton::clicked, this, &WindingSheetWindow::cmdCard_Click);
    connect(m_model, &WindingTableModel::nameEdited, this,
            &WindingSheetWindow::tblWindings_NameEdit);
    connect(m_chkKeepPrimary, &QCheckBox::toggled, this, &WindingSheetWindow::chkKeepPrimary_Click);
    connect(m_cmbPrimary, &QComboBox::currentIndexChanged, this,
            &WindingSheetWindow::cmbPrimary_Click);
    connect(m_chkBifilar, &QCheckBox::toggled, this, &WindingSheetWindow::Settings_Change);
    for (NumberField* tap : std::as_const(m_spnTaps))
        connect(tap, &QDoubleSpinBox::valueChanged, this, &WindingSheetWindow::Settings_Change);
    for (NumberField* spin :
         {m_spnPrimaryTurns, m_spnPrimaryWire, m_spnPrimaryBuild, m_spnAddedTurns})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &WindingSheetWindow::Settings_Change);
    connect(m_cmdAddSection, &QPushButton::clicked, this, &WindingSheetWindow::cmdAddSection_Click);
    connect(m_cmdFromTest, &QPushButton::clicked, this, &WindingSheetWindow::cmdFromTest_Click);
    // A design opened, made new or given another core brings its settings.
    connect(&m_document, &DesignDocument::changed, this, &WindingSheetWindow::showSettings);
}

// Sets the texts that depend on the language. The constructor needs it too, because the creators
// leave tabs, buttons and several list items blank. The constant texts are marked with
// QT_TRANSLATE_NOOP in this class's context, so tr() finds them here.
void WindingSheetWindow::retranslate()
{
    setWindowTitle(tr("Намотка"));
    m_form.retranslate();
    for (int i = 0; i < m_cmbGrade->count(); ++i)
        m_cmbGrade->setItemText(i, tr(GradeItems[i]));
    m_cmbBobbin->setItemText(0, tr("Одна секция"));
    m_cmbBobbin->setItemText(1, tr("Две секции"));
    // Of the steels just this last item has a text to translate; the others show the names they
    // are known by in the data.
    m_cmbSteel->setItemText(m_cmbSteel->count() - 1, tr(OwnSteel));
    m_spnSteelLoss->setAccessibleName(tr(SteelLossName));
    // The loss field has no row in SettingRows, so it borrows the key of the list it stands
    // beside.
    m_spnSteelLoss->setToolTip(WithGuideHint(tr(SteelLossTip), "cmbSteel"));
    m_tblWindings->setAccessibleName(tr("Обмотки: провод, укладка, медь и потери"));
    m_tblWindings->setToolTip(tr("Одна строка на обмотку: первичная, затем вторичные по порядку"));
    m_tblRectifiers->setAccessibleName(tr("Выпрямители: напряжение, пульсации и ток обмотки"));
    m_tblRectifiers->setToolTip(tr("Одна строка на обмотку, которая питает выпрямитель; красным — "
                                   "ток больше, чем рассчитан провод, или выпрямитель, который не "
                                   "дает напряжения"));
    retranslatePrimary();
    for (int group = 0; group < SettingGroupCount; ++group)
        m_tabSettings->setTabText(group, tr(GroupTitles[group]));
    m_tabSettings->setTabText(SettingGroupCount, tr(PrimaryGroupTitle));
    // The tab bar names its scroll buttons once, in the language it starts in.
    const std::pair<const char*, const char*> scrolls[] = {
        {"ScrollLeftButton", QT_TR_NOOP("Прокрутить влево")},
        {"ScrollRightButton", QT_TR_NOOP("Прокрутить вправо")}};
    // The buttons belong to the tab bar and are looked up by the object names it gives them; if
    // one is not found it is passed over.
    for (const auto& [name, text] : scrolls)
        if (auto* button = m_tabSettings->findChild<QWidget*>(QString::fromLatin1(name)))
            button->setAccessibleName(tr(text));
    m_tblLoad->setAccessibleName(tr("Вторичные под нагрузкой"));
    m_tblLoad->setToolTip(tr("Напряжения вторичных без нагрузки и под полной нагрузкой и витки, "
                             "которые дают заданное напряжение под нагрузкой"));
    m_cmdCard->setText(tr("&Карта намотки…"));
    m_cmdCard->setToolTip(tr("Одна страница к станку: сердечник, каркас, обмотки в порядке "
                             "намотки и что проверить"));
    m_cmdRectifier->setText(tr("&Выпрямитель…"));
    // The text on the button carries a mnemonic mark and an ellipsis; the name read aloud is the
    // bare word.
    m_cmdRectifier->setAccessibleName(tr("Выпрямитель"));
    m_cmdRectifier->setToolTip(tr("Выпрямитель с конденсатором, который питает вторичная обмотка: "
                                  "напряжение и ток обмотки для нужного постоянного напряжения"));
    m_model->retranslate();
    m_rectifierModel->retranslate();
    m_deviationModel->retranslate();
    m_lblDeviation->setText(DeviationTitle());
    m_lblDeviationNote->setText(DeviationNote());
    m_tblDeviation->setAccessibleName(DeviationTitle());
    // The result lines are finished texts, with words and units already in them, so they have to
    // be put together again in the new language.
    showSheet();
}

// Builds a whole WindingSettings from the controls. Settings_Change() puts it in place of the
// design's old one, so a member that neither this nor readPrimary() or readSafety() reads goes
// back to its default at the next edit. A new setting must therefore be read here and filled in
// showSettings() as well.
WindingSettings WindingSheetWindow::settings() const
{
    WindingSettings settings;
    settings.grade = EnamelGrade(m_cmbGrade->currentData().toInt());
    // Walks the rows that name a member: for spnLay, `value` points to WindingSettings::lay, so
    // the number of its spin box lands in settings.lay.
    for (std::size_t i = 0; i < std::size(SettingRows); ++i)
        if (SettingRows[i].value)
            settings.*SettingRows[i].value =
                static_cast<QDoubleSpinBox*>(m_settingControls[int(i)])->value();
    // Taken from the item's data and not from its text, since the text of the last item changes
    // with the language.
    settings.steel = m_cmbSteel->currentData().toString().toStdString();
    settings.steelLoss = m_spnSteelLoss->value();
    settings.compensate = m_chkCompensate->isChecked();
    readPrimary(settings);
    readSafety(settings);
    return settings;
}

// Brings the controls to what the document holds, at the start and at each changed signal. It
// stores nothing and does not show the results; its callers or a later showEvent() see to those.
void WindingSheetWindow::showSettings()
{
    followU1();
    const WindingSettings& settings = m_document.design().winding;
    // Stands before the comparison, as followU1() does, so both run even when the settings turn
    // out equal and the rest is skipped.
    followInsulation(settings);
    // The local name hides the method, hence `this->`. Equal settings leave the controls
    // untouched, so a change elsewhere in the design does not disturb a field being typed in.
    if (settings == this->settings())
        return;
    {
        // Without the blocker the new index would run Settings_Change() while the other controls
        // still show the old design, and that mixture would be written over the document. The
        // blockers further down are there for the same reason.
        const QSignalBlocker quiet(m_cmbGrade);
        m_cmbGrade->setCurrentIndex(m_cmbGrade->findData(int(settings.grade)));
    }
    for (std::size_t i = 0; i < std::size(SettingRows); ++i) {
        if (!SettingRows[i].value)
            continue;
        auto* spin = static_cast<QDoubleSpinBox*>(m_settingControls[int(i)]);
        const QSignalBlocker quiet(spin);
        spin->setValue(settings.*SettingRows[i].value);
    }
    {
        const QSignalBlocker quiet(m_cmbSteel);
        const int steel = m_cmbSteel->findData(QString::fromStdString(settings.steel));
        // findData() gives -1 for a steel that is not in the list, and the last item, one's own,
        // is then chosen.
        m_cmbSteel->setCurrentIndex(steel >= 0 ? steel : m_cmbSteel->count() - 1);
    }
    {
        const QSignalBlocker quiet(m_spnSteelLoss);
        m_spnSteelLoss->setValue(settings.steelLoss);
    }
    {
        const QSignalBlocker quiet(m_chkCompensate);
        m_chkCompensate->setChecked(settings.compensate);
    }
    showSafety(settings);
    showPrimary(settings);
    // Comes after the list has its item, because it goes by the item chosen. For a listed steel it
    // puts the list's loss over the one set above and locks the field; for one's own it opens the
    // field and leaves the design's loss in it.
    showSteel();
}

// Changes a copy of the design and hands it over whole, so the document does not see it half
// changed. What lies outside `winding` is carried over as it was. The results are read after
// setDesign(), so they are shown for the design as the document now has it.
void WindingSheetWindow::Settings_Change()
{
    Design design = m_document.design();
    design.winding = settings();
    m_document.setDesign(design);
    showResults();
}

void WindingSheetWindow::tblWindings_NameEdit(int secondary, const QString& name)
{
    // The name goes into the design, and showResults() then fills the tables from the document, so
    // both views of the model get it in the same way as any other change.
    m_document.setDesign(WithSecondaryName(m_document.design(), secondary, name.toStdString()));
    showResults();
}

void WindingSheetWindow::cmdRectifier_Click()
{
    emit rectifierRequested();
}

void WindingSheetWindow::cmdCard_Click()
{
    emit cardRequested();
}

// A steel of the list loses what the list says; only one's own is typed in.
void WindingSheetWindow::cmbSteel_Click()
{
    // The loss must be in its field before the settings are read. The other way round, the
    // document would get the new steel with the loss of the one chosen before.
    showSteel();
    Settings_Change();
}

void WindingSheetWindow::showSteel()
{
    const SteelGrade* steel = FindSteelGrade(m_cmbSteel->currentData().toString().toStdString());
    // With one's own steel the field opens and keeps the number it had, so changing from a listed
    // steel starts from that steel's loss.
    m_spnSteelLoss->setEnabled(!steel);
    if (steel) {
        // Both callers need this quiet: cmbSteel_Click() stores the settings itself straight
        // afterwards, and showSettings() must not store at all.
        const QSignalBlocker quiet(m_spnSteelLoss);
        m_spnSteelLoss->setValue(steel->loss);
    }
}

void WindingSheetWindow::showResults()
{
    showSheet();
}

// Fills the results from what the document holds and changes nothing in it, so it may be called at
// any time once the widgets exist. It runs at each edit and showing, so visibility and most
// colours are set only where they differ from what is shown.
void WindingSheetWindow::showSheet()
{
    const WindingSheet& sheet = m_document.results().sheet;
    const std::vector<SheetRectifier>& rectifiers = m_document.results().rectifiers;
    // The hole left for the shuttle matters only where the windings go
    // through one, the joints only on a core made of parts.
    const CoreTraits traits = TraitsOf(sheet.core);
    for (std::size_t i = 0; i < std::size(SettingRows); ++i) {
        if (!SettingRows[i].shownFor)
            continue;
        // `shownFor` points to a flag of CoreTraits: for spnHole this reads traits.throughHole,
        // for spnJointGap traits.joints.
        const bool shown = traits.*SettingRows[i].shownFor;
        QWidget* control = m_settingControls[int(i)];
        // True when the control already is as it should be, since ! binds before ==. isHidden()
        // tells what was set on the control itself; isVisible() would be false for any control on
        // a tab that is not in front, or while the window is hidden.
        if (!control->isHidden() == shown)
            continue;
        control->setVisible(shown);
        // The caption is used unchecked, so `shownFor` fits only rows that have one. The two rows
        // that set it are numbers with captions; a box has null in this list.
        m_settingCaptions[int(i)]->setVisible(shown);
        // A hidden caption must not pass its mnemonic on to a hidden box.
        m_settingCaptions[int(i)]->setBuddy(shown ? control : nullptr);
    }
    enableSafety(traits);
    m_model->setSheet(sheet);
    m_rectifierModel->setRectifiers(rectifiers, m_document.design().conditions.tolerance);
    // Equality here means out of step: a table on show with no rectifiers, or a hidden one with
    // some. With two rectifiers and the table already shown, true is compared with false and
    // nothing is done.
    if (!m_tblRectifiers->isHidden() == rectifiers.empty())
        m_tblRectifiers->setVisible(!rectifiers.empty());
    QStringList details;
    // One line a rectifier, in the sheet's order. A rectifier with nothing to tell adds no line,
    // so the joined text has no blank ones, and an empty list hides the label.
    for (const SheetRectifier& rectifier : rectifiers)
        if (const QString line = RectifierDetails(rectifier, LocaleDecimalSeparator());
            !line.isEmpty())
            details << line;
    showText(m_lblRectifierDetails, details.join(u'\n'));
    if (!m_lblRectifierDetails->isHidden() == details.isEmpty())
        m_lblRectifierDetails->setVisible(!details.isEmpty());
    // The mains' ends tell nothing where the mains is held exactly.
    const std::optional<MainsDeviation>& deviation = m_document.results().deviation;
    const double tolerance = m_document.design().conditions.tolerance;
    // Both are needed: the results may hold no deviation at all, and a tolerance of 0 puts both
    // ends of the mains at its middle.
    const bool deviates = deviation && tolerance > 0;
    m_deviationModel->setDeviation(deviates ? deviation : std::nullopt, tolerance);
    for (QWidget* part :
         {static_cast<QWidget*>(m_lblDeviation), static_cast<QWidget*>(m_tblDeviation),
          static_cast<QWidget*>(m_lblDeviationNote)})
        if (!part->isHidden() != deviates)
            part->setVisible(deviates);
    const SheetSummary summary =
        SummaryOf(sheet, LocaleDecimalSeparator(), m_document.results().turnsToAdd);
    showText(m_lblGeometry, summary.geometry);
    showText(m_lblKeptPrimary, summary.keptPrimary);
    showAddSection();
    if (!m_lblKeptPrimary->isHidden() == summary.keptPrimary.isEmpty())
        m_lblKeptPrimary->setVisible(!summary.keptPrimary.isEmpty());
    showText(m_lblPrimaryForm, summary.primaryForm);
    // Made from what the document filled again and from the design, not from the sheet, so it is
    // no part of the summary.
    const RefillTexts refill = RefillTextsOf(m_document.refilled(), m_document.refilledForCore(),
                                             m_document.design(), LocaleDecimalSeparator());
    showText(m_lblRefill, refill.text);
    SetTextColour(m_lblRefill, refill.good ? BlueText : RedText);
    if (!m_lblRefill->isHidden() == refill.text.isEmpty())
        m_lblRefill->setVisible(!refill.text.isEmpty());
    if (!m_lblPrimaryForm->isHidden() == summary.primaryForm.isEmpty())
        m_lblPrimaryForm->setVisible(!summary.primaryForm.isEmpty());
    showText(m_lblBuild, summary.build);
    showText(m_lblFill, summary.fill);
    showText(m_lblMass, summary.mass);
    showText(m_lblLoss, summary.loss);
    showText(m_lblFits, summary.fits);
    showText(m_lblIron, summary.iron);
    showText(m_lblEfficiency, summary.efficiency);
    showText(m_lblHeat, summary.heat);
    showText(m_lblRegulation, summary.regulation);
    showText(m_lblRectifierTurns, summary.rectifierTurns);
    if (!m_lblRectifierTurns->isHidden() == summary.rectifierTurns.isEmpty())
        m_lblRectifierTurns->setVisible(!summary.rectifierTurns.isEmpty());
    showText(m_lblInduction, summary.induction);
    showText(m_lblIdle, summary.idle);
    // A palette set anew would have the label restyled and repainted at every refresh, so the
    // colour is compared first and changes when the verdict does. It is handed on to
    // showSafetyCheck() and showProtection() so that their lines follow the same rule.
    const auto tint = [](QLabel* label, bool good) {
        const QColor& colour = good ? BlueText : RedText;
        if (label->palette().color(QPalette::WindowText) != colour)
            SetTextColour(label, colour);
    };
    tint(m_lblFits, summary.good);
    tint(m_lblKeptPrimary, summary.keptWireGood);
    // An empty sheet has no figures to judge, so its line stays blue whatever the flag says; the
    // two lines below do the same.
    tint(m_lblHeat, summary.cool || sheet.empty());
    tint(m_lblIdle, summary.idleGood || sheet.empty());
    tint(m_lblRegulation, summary.regulationGood || sheet.empty());
    showSafetyCheck(tint);
    showProtection(tint);
    // Can be passed on unconditionally, as the picture itself drops a sheet equal to the one it
    // has.
    m_wndPicture->setSheet(sheet);
}

// Esc puts the sheet away; the program goes on.
void WindingSheetWindow::keyPressEvent(QKeyEvent* event)
{
    // Hiding keeps the window with its fields for the next showing. While a name is being edited
    // in the table, the delegate uses Esc to cancel the edit, and the key does not come this far.
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Ticks that came while it was hidden were not shown.
void WindingSheetWindow::showEvent(QShowEvent* event)
{
    // Done before the window is first painted, so it does not open on old figures and then change
    // them.
    showResults();
    QWidget::showEvent(event);
}

void WindingSheetWindow::changeEvent(QEvent* event)
{
    // Qt sends this when a translator is installed or removed. The child widgets get the event as
    // well, so the picture renews its own texts and is not called from retranslate().
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
