<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Программа для упрощенного расчета сетевых трансформаторов в
радиолюбительской практике</source>
        <translation>A program for the simplified design of
mains transformers for radio amateurs</translation>
    </message>
    <message>
        <source>Автор: проект Витковед</source>
        <translation>Author: the Vitkoved project</translation>
    </message>
    <message>
        <source>Версия 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>О программе &quot;Витковед&quot;</source>
        <translation>About &quot;Vitkoved&quot;</translation>
    </message>
    <message>
        <source>Расчет ведется в условиях :</source>
        <translation>Design conditions :</translation>
    </message>
    <message>
        <source>Подсказка :</source>
        <translation>Hint :</translation>
    </message>
    <message>
        <source>Основная тематика сайта :</source>
        <translation>Main topics of the site :</translation>
    </message>
    <message>
        <source>РАДИОТЕХНИКА, СХЕМОТЕХНИКА, ЭЛЕКТРОНИКА</source>
        <translation>RADIO ENGINEERING, CIRCUIT DESIGN, ELECTRONICS</translation>
    </message>
    <message>
        <source>Белопольский И. И., Каретникова Е. И., Пикалова Л. Г. Расчет трансформаторов и дросселей малой мощности, 1973</source>
        <translation>Belopolsky I. I., Karetnikova E. I., Pikalova L. G. Design of low-power transformers and chokes, 1973 (in Russian)</translation>
    </message>
    <message>
        <source>Красное - данные, вводимые с клавиатуры</source>
        <translation>Red - data entered from the keyboard</translation>
    </message>
    <message>
        <source>Синее - выходные рассчитываемые данные</source>
        <translation>Blue - output data the program computes</translation>
    </message>
    <message>
        <source>Лицензия: GNU GPL версии 3 или более поздней</source>
        <translation>Licence: GNU GPL version 3 or later</translation>
    </message>
    <message>
        <source>- частота = %1 Гц;
- форма тока = синус;
- магнитная индукция
сердечника (магнитопро-
вода) =%2 Тл;
- средняя плотность тока в
обмотках = %3 А/кв.мм;
- max температура обмоток
= %4 &apos;C</source>
        <translation>- frequency = %1 Hz;
- current waveform = sine;
- flux density in the
core (magnetic
circuit) = %2 T;
- mean current density in
the windings = %3 A/mm²;
- max winding temperature
= %4 &apos;C</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Витковед: расчет силового трансформатора на Ш-образном, П-образном или тороидальном сердечнике.</source>
        <translation>Vitkoved: design of a mains transformer on an E-I, U or toroidal core.</translation>
    </message>
    <message>
        <source>Записать отчет о расчете ФАЙЛ в документ ОТЧЕТ.pdf и выйти, не показывая окон.</source>
        <translation>Write the report of the design FILE to the document REPORT.pdf and quit without showing a window.</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Файл расчета (.vitkoved), который открыть.</source>
        <translation>The design file (.vitkoved) to open.</translation>
    </message>
    <message>
        <source>[ФАЙЛ]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>ОТЧЕТ.pdf</source>
        <translation>REPORT.pdf</translation>
    </message>
    <message>
        <source>[ОТЧЕТ.pdf]</source>
        <translation>[REPORT.pdf]</translation>
    </message>
    <message>
        <source>Для отчета нужны файл расчета и файл PDF: vitkoved --report ФАЙЛ ОТЧЕТ.pdf</source>
        <translation>A report needs a design file and a PDF file: vitkoved --report FILE REPORT.pdf</translation>
    </message>
    <message>
        <source>Можно открыть только один файл расчета.</source>
        <translation>Only one design file can be opened.</translation>
    </message>
    <message>
        <source>Язык интерфейса на этот запуск: ru или en.</source>
        <translation>The language of the interface for this run: ru or en.</translation>
    </message>
    <message>
        <source>ЯЗЫК</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>Язык может быть только ru или en, а не «%1».</source>
        <translation>The language can only be ru or en, not “%1”.</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>За один запуск — либо --report, либо --card, а не оба.</source>
        <translation>One run takes either --report or --card, not both.</translation>
    </message>
    <message>
        <source>Для карты намотки нужны файл расчета и файл PDF: vitkoved --card ФАЙЛ КАРТА.pdf</source>
        <translation>The winding card needs a design file and a PDF file: vitkoved --card FILE CARD.pdf</translation>
    </message>
    <message>
        <source>Записать карту намотки расчета ФАЙЛ в документ PDF и выйти, не показывая окон.</source>
        <translation>Write the winding card of the design FILE to a PDF document and exit without showing a window.</translation>
    </message>
    <message>
        <source>С --report: куда записать отчет; с --card — карту намотки.</source>
        <translation>With --report: where to write the report; with --card, the winding card.</translation>
    </message>
</context>
<context>
    <name>ConditionsDialog</name>
    <message>
        <source>Частота сети, Гц:</source>
        <translation>Mains frequency, Hz:</translation>
    </message>
    <message>
        <source>Частота сети, от которой работает трансформатор: 50 Гц в Европе и России, 60 Гц в Северной Америке и части Азии. При 60 Гц витков нужно меньше</source>
        <translation>The frequency of the mains the transformer runs on: 50 Hz in Europe and Russia, 60 Hz in North America and parts of Asia. At 60 Hz fewer turns are needed</translation>
    </message>
    <message>
        <source>Индукция в сердечнике, Тл:</source>
        <translation>Flux density in the core, T:</translation>
    </message>
    <message>
        <source>Наибольшая магнитная индукция, на которую рассчитываются витки: 1,2–1,3 Тл для старых горячекатаных пластин, 1,5 Тл для хорошей холоднокатаной стали, 1,6–1,7 Тл для ленточных сердечников из текстурованной стали. Меньше индукция — больше витков и меньше ток холостого хода</source>
        <translation>The peak flux density the turns are designed for: 1.2–1.3 T for old hot-rolled plates, 1.5 T for good cold-rolled steel, 1.6–1.7 T for tape-wound cores of grain-oriented steel. A lower flux density means more turns and a smaller idle current</translation>
    </message>
    <message>
        <source>Плотность тока в обмотках, А/кв.мм:</source>
        <translation>Current density in the windings, A/mm²:</translation>
    </message>
    <message>
        <source>Ток на квадратный миллиметр сечения провода: 2–3 А/кв.мм для трансформаторов на 50–300 Вт, до 3,5–4 для маленьких. Больше плотность — тоньше провод и сильнее нагрев</source>
        <translation>The current per square millimetre of the wire&apos;s cross-section: 2–3 A/mm² for transformers of 50–300 W, up to 3.5–4 for small ones. A higher density means thinner wire and more heat</translation>
    </message>
    <message>
        <source>Условия расчета</source>
        <translation>Design Conditions</translation>
    </message>
    <message>
        <source>По &amp;умолчанию</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>Пересчитать расчет при этих условиях</source>
        <translation>Work the design out again under these conditions</translation>
    </message>
    <message>
        <source>Отклонение напряжения сети, ±%:</source>
        <translation>Mains voltage tolerance, ±%:</translation>
    </message>
    <message>
        <source>Насколько напряжение сети может отойти от U1 в обе стороны: ±10 % по ГОСТ 29322 (IEC 60038). При повышенной сети растут индукция и ток холостого хода, при пониженной падает напряжение выпрямителей; программа проверяет расчет на обоих краях</source>
        <translation>How far the mains voltage may stray from U1 either way: ±10 % by IEC 60038. At high mains the flux density and the idle current rise, at low mains the rectifiers&apos; voltages fall; the program checks the design at both ends</translation>
    </message>
    <message>
        <source>Вернуть %1 Гц, %2 Тл, %3 А/кв.мм и ±%4 %, на которые рассчитана программа</source>
        <translation>Go back to the %1 Hz, %2 T, %3 A/mm² and ±%4 % the program is designed for</translation>
    </message>
</context>
<context>
    <name>CorePickerDialog</name>
    <message>
        <source>Пластина:</source>
        <translation>Lamination:</translation>
    </message>
    <message>
        <source>Стандартная Ш-пластина без отхода или свои размеры сердечника</source>
        <translation>A standard scrapless E-I lamination, or sizes of your own core</translation>
    </message>
    <message>
        <source>a, ширина средней части, мм:</source>
        <translation>a, centre leg width, mm:</translation>
    </message>
    <message>
        <source>Ширина средней части (керна) пластины, мм</source>
        <translation>Width of the lamination&apos;s centre leg, mm</translation>
    </message>
    <message>
        <source>b, толщина набора, мм:</source>
        <translation>b, stack thickness, mm:</translation>
    </message>
    <message>
        <source>Толщина набора пластин, мм</source>
        <translation>Thickness of the lamination stack, mm</translation>
    </message>
    <message>
        <source>c, ширина окна, мм:</source>
        <translation>c, window width, mm:</translation>
    </message>
    <message>
        <source>Ширина окна сердечника, мм</source>
        <translation>Width of the core window, mm</translation>
    </message>
    <message>
        <source>h, высота окна, мм:</source>
        <translation>h, window height, mm:</translation>
    </message>
    <message>
        <source>Высота окна сердечника, мм</source>
        <translation>Height of the core window, mm</translation>
    </message>
    <message>
        <source>Sc = a·b, кв. см:</source>
        <translation>Sc = a·b, sq. cm:</translation>
    </message>
    <message>
        <source>Площадь сечения сердечника, кв. см</source>
        <translation>Core cross-section Sc, sq. cm</translation>
    </message>
    <message>
        <source>So = c·h, кв. см:</source>
        <translation>So = c·h, sq. cm:</translation>
    </message>
    <message>
        <source>Площадь окна сердечника, кв. см</source>
        <translation>Window area So, sq. cm</translation>
    </message>
    <message>
        <source>Sc·So:</source>
        <translation>Sc·So:</translation>
    </message>
    <message>
        <source>Произведение площадей сечения и окна этого сердечника</source>
        <translation>Product of the cross-section and the window area of this core</translation>
    </message>
    <message>
        <source>Нужно не менее:</source>
        <translation>Needed at least:</translation>
    </message>
    <message>
        <source>Произведение Sc·So, которое нужно для мощности Ваших обмоток</source>
        <translation>The product Sc·So that the power of your windings needs</translation>
    </message>
    <message>
        <source>Сердечник:</source>
        <translation>Core:</translation>
    </message>
    <message>
        <source>Сердечник</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Свои размеры</source>
        <translation>Own sizes</translation>
    </message>
    <message>
        <source>Выбрать самый легкий стандартный сердечник для Ваших обмоток</source>
        <translation>Choose the lightest standard core for your windings</translation>
    </message>
    <message>
        <source>Записать Sc и So этого сердечника в главное окно</source>
        <translation>Write the Sc and So of this core into the main window</translation>
    </message>
    <message>
        <source>подойдет</source>
        <translation>will do</translation>
    </message>
    <message>
        <source>слабоват</source>
        <translation>too weak</translation>
    </message>
    <message>
        <source>Сначала введите вторичные обмотки: требуемое Sc·So пока равно нулю.</source>
        <translation>Enter the secondary windings first: the required Sc·So is still zero.</translation>
    </message>
    <message>
        <source>Ни одна пластина каталога не подходит: задайте свои размеры.</source>
        <translation>No lamination of the catalogue will do: enter sizes of your own.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A plate in the list: %1 its Russian name (Ш20), %2 its E-I name (EI60).</extracomment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>&amp;Тип сердечника:</source>
        <translation>&amp;Type of core:</translation>
    </message>
    <message>
        <source>Форма сердечника: Ш-образный из пластин или ленточный, П-образный ленточный или тороид</source>
        <translation>The shape of the core: E-I of plates or tape-wound, U tape-wound, or a toroid</translation>
    </message>
    <message>
        <source>Ш-образный (пластины Ш, ленточный ШЛ)</source>
        <translation>E-I (Ш plates, ШЛ tape-wound)</translation>
    </message>
    <message>
        <source>Пластины Ш или ленточный сердечник ШЛ: у ШЛ та же форма, задайте его размеры как свои</source>
        <translation>Ш plates or a tape-wound ШЛ core: a ШЛ core has the same shape, enter its sizes as your own</translation>
    </message>
    <message>
        <source>П-образный ленточный (ПЛ)</source>
        <translation>U tape-wound (ПЛ)</translation>
    </message>
    <message>
        <source>Ленточный П-образный сердечник ПЛ: каждая обмотка пополам на двух стержнях</source>
        <translation>A tape-wound U core ПЛ: every winding in two halves, on its two legs</translation>
    </message>
    <message>
        <source>Тороидальный (ОЛ)</source>
        <translation>Toroidal (ОЛ)</translation>
    </message>
    <message>
        <source>Ленточный тороид ОЛ: обмотки наматываются через его отверстие</source>
        <translation>A tape-wound toroid ОЛ: the windings are wound through its hole</translation>
    </message>
    <message>
        <source>a, ширина стержня, мм:</source>
        <translation>a, leg width, mm:</translation>
    </message>
    <message>
        <source>Ширина стержня ленточного сердечника, на котором сидит катушка, мм</source>
        <translation>Width of the leg of the tape-wound core that carries a coil, mm</translation>
    </message>
    <message>
        <source>b, ширина ленты, мм:</source>
        <translation>b, tape width, mm:</translation>
    </message>
    <message>
        <source>Ширина ленты, из которой навит сердечник, мм</source>
        <translation>Width of the tape the core is wound of, mm</translation>
    </message>
    <message>
        <source>Ширина окна между двумя стержнями, мм</source>
        <translation>Width of the window between the two legs, mm</translation>
    </message>
    <message>
        <source>D, наружный диаметр, мм:</source>
        <translation>D, outer diameter, mm:</translation>
    </message>
    <message>
        <source>Наружный диаметр тороида без изоляции, мм</source>
        <translation>Outer diameter of the toroid without insulation, mm</translation>
    </message>
    <message>
        <source>d, внутренний диаметр, мм:</source>
        <translation>d, inner diameter, mm:</translation>
    </message>
    <message>
        <source>Диаметр отверстия тороида без изоляции, мм; меньше наружного</source>
        <translation>Diameter of the toroid&apos;s hole without insulation, mm; less than the outer one</translation>
    </message>
    <message>
        <source>H, высота, мм:</source>
        <translation>H, height, mm:</translation>
    </message>
    <message>
        <source>Высота тороида без изоляции, мм</source>
        <translation>Height of the toroid without insulation, mm</translation>
    </message>
    <message>
        <source>Sc = (D − d)/2·H, кв. см:</source>
        <translation>Sc = (D − d)/2·H, sq. cm:</translation>
    </message>
    <message>
        <source>So = π·d²/4, кв. см:</source>
        <translation>So = π·d²/4, sq. cm:</translation>
    </message>
    <message>
        <source>&amp;Подобрать</source>
        <translation>&amp;Suggest</translation>
    </message>
    <message>
        <source>Подобрать по &amp;намотке</source>
        <translation>Suggest by &amp;winding</translation>
    </message>
    <message>
        <source>Выбрать самый легкий стандартный сердечник, в окне которого Ваши обмотки умещаются</source>
        <translation>Choose the lightest standard core in whose window your windings fit</translation>
    </message>
    <message>
        <source>d должен быть меньше D</source>
        <translation>d must be less than D</translation>
    </message>
    <message>
        <source>Ни на одном сердечнике каталога обмотки не умещаются: уменьшите токи или возьмите свои размеры</source>
        <translation>The windings fit on no core of the catalogue: lower the currents or take sizes of your own</translation>
    </message>
    <message>
        <source>Внутренний диаметр тороида d должен быть меньше наружного D.</source>
        <translation>The toroid&apos;s inner diameter d must be less than its outer diameter D.</translation>
    </message>
    <message>
        <source>Sc или So этого сердечника меньше %1 кв. см: с двумя знаками после запятой оно записалось бы как ноль. Увеличьте размеры.</source>
        <translation>The Sc or So of this core is below %1 sq. cm: with two decimals it would be written as zero. Make the sizes larger.</translation>
    </message>
    <message>
        <source>Наибольшая нагрузка — сумма U·I вторичных обмоток, — которую этот сердечник несет при условиях расчета</source>
        <translation>The largest load, the sum of U·I of the secondaries, that this core carries under the design conditions</translation>
    </message>
    <message>
        <source>Нагрузка до %1 Вт</source>
        <translation>Load up to %1 W</translation>
    </message>
    <message>
        <source>%1×%2</source>
        <extracomment>A catalogue core: %1 the plate (Ш32), %2 its stack in mm.</extracomment>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>Сердечник и индукция, подобранные вместе: Ok запишет индукцию в условия расчета</source>
        <translation>The core and the flux density chosen together: Ok writes the flux density into the design conditions</translation>
    </message>
    <message>
        <source>Подобрать сердечник и &amp;индукцию</source>
        <translation>Suggest core and &amp;flux density</translation>
    </message>
    <message>
        <source>Ни на одном сердечнике каталога обмотки не остаются в пределах %1 °C; прохладнее всех %2 — %3 °C. Подберите индукцию (кнопка ниже) или разрешите более высокую температуру</source>
        <translation>On no core of the catalogue do the windings stay within %1 °C; the coolest is %2 at %3 °C. Suggest a flux density (the button below) or allow a higher temperature</translation>
    </message>
    <message>
        <source>Ни при какой индукции от 1,70 до 1,00 Тл обмотки не умещаются ни на одном сердечнике каталога: уменьшите токи или возьмите свои размеры</source>
        <translation>At no flux density from 1.70 down to 1.00 T do the windings fit a core of the catalogue: lower the currents or take sizes of your own</translation>
    </message>
    <message>
        <source>Даже при %1 Тл ни один сердечник каталога не подходит: на самом прохладном, %2, обмотки нагреваются до %3 °C — выше %4 °C. Разрешите более высокую температуру или возьмите свои размеры</source>
        <translation>Even at %1 T no core of the catalogue will do: on the coolest, %2, the windings warm up to %3 °C, above %4 °C. Allow a higher temperature or take sizes of your own</translation>
    </message>
    <message>
        <source>%1 при %2 Тл: обмотки %3 °C</source>
        <translation>%1 at %2 T: windings %3 °C</translation>
    </message>
    <message>
        <source>, ток холостого хода %1 %</source>
        <translation>, idle current %1 %</translation>
    </message>
    <message>
        <source>, при %1 В — %2 %</source>
        <translation>, at %1 V — %2 %</translation>
    </message>
    <message>
        <source>Выбрать самый легкий стандартный сердечник вместе с индукцией от 1,70 до 1,00 Тл: обмотки умещаются, не греются выше своей температуры, а при повышенной сети сердечник не уходит в насыщение: ток холостого хода растет не больше чем вдвое. Ok запишет и индукцию</source>
        <translation>Choose the lightest standard core together with a flux density from 1.70 to 1.00 T: the windings fit, do not run above their temperature, and at high mains the core does not saturate: the no-load current no more than doubles. OK writes the flux density too</translation>
    </message>
    <message>
        <source>ток холостого хода при %1 В растет с %2 до %3 мА, больше чем вдвое</source>
        <translation>at %1 V the no-load current rises from %2 to %3 mA, more than twice</translation>
    </message>
    <message>
        <source>при %1 В индукция выходит за кривую стали</source>
        <translation>at %1 V the flux density lies beyond the steel&apos;s curve</translation>
    </message>
    <message>
        <source>Даже при %1 Тл ни один сердечник каталога не подходит: на самом прохладном, %2, %3 — сердечник уходит в насыщение</source>
        <translation>Even at %1 T no catalogue core will do: on the coolest, %2, %3 — the core saturates</translation>
    </message>
    <message>
        <source>Ленточный (ШЛ)</source>
        <translation>Tape-wound (ШЛ)</translation>
    </message>
    <message>
        <source>Сердечник ШЛ, навитый из текстурованной ленты и разрезанный, а не набранный из пластин: сталь по умолчанию — M-6</source>
        <translation>A ШЛ core wound from grain-oriented strip and cut, not stacked from laminations: its steel starts as M-6</translation>
    </message>
    <message>
        <source>пластины из стали %1: текстурованная лента %2 в пластины не штампуется</source>
        <translation>laminations of %1 steel: the grain-oriented strip %2 is not stamped into laminations</translation>
    </message>
    <message>
        <source>слабоват: при %1 В насыщается — «Подобрать сердечник и индукцию»</source>
        <translation>too weak: saturates at %1 V — “Suggest core and flux density”</translation>
    </message>
    <message>
        <source>Подойдет ли этот сердечник по мощности и по току холостого хода при повышенной сети</source>
        <translation>Whether this core will do for the power and for the no-load current at high mains</translation>
    </message>
    <message>
        <source>Рассчитать &amp;блок питания</source>
        <translation>Design the &amp;Supply</translation>
    </message>
    <message>
        <source>Подобрать сердечник, индукцию и обмотки выпрямителей всего блока питания вместе (Ctrl+D)</source>
        <translation>Find the core, the flux density and the rectifiers&apos; windings of the whole supply together (Ctrl+D)</translation>
    </message>
    <message>
        <source>ШЛ%1×%2</source>
        <translation>ШЛ%1×%2</translation>
    </message>
    <message>
        <source>ПЛ %1×%2×%3×%4</source>
        <translation>ПЛ %1×%2×%3×%4</translation>
    </message>
    <message>
        <source>ОЛ %1/%2–%3</source>
        <translation>ОЛ %1/%2–%3</translation>
    </message>
    <message>
        <source>Ни один сердечник этого вида, от самого малого до самого большого ряда, не подходит: задайте свои размеры.</source>
        <translation>No core of this kind, from the smallest of the series to the largest, will do: enter sizes of your own.</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>Файл «%1» не открыт: %2.</source>
        <translation>The file “%1” was not opened: %2.</translation>
    </message>
    <message>
        <source>он больше 1 МиБ</source>
        <translation>it is larger than 1 MiB</translation>
    </message>
    <message>
        <source>Файл «%1» не сохранен: %2.</source>
        <translation>The file “%1” was not saved: %2.</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>его не удалось прочитать (%1)</source>
        <translation>it could not be read (%1)</translation>
    </message>
    <message>
        <source>Файл «%1» не сохранен, потому что его нельзя было бы открыть: %2.</source>
        <translation>The file “%1” was not saved, because it could not be opened again: %2.</translation>
    </message>
    <message>
        <source>ошибка JSON в строке %1, столбце %2: %3</source>
        <translation>JSON error in line %1, column %2: %3</translation>
    </message>
    <message>
        <source>в файле нет поля «%1»</source>
        <translation>the file has no field “%1”</translation>
    </message>
    <message>
        <source>поле «%1» должно быть числом</source>
        <translation>the field “%1” must be a number</translation>
    </message>
    <message>
        <source>поле «%1» должно быть числом от %2 до %3</source>
        <translation>the field “%1” must be a number from %2 to %3</translation>
    </message>
    <message>
        <source>поле «%1» должно быть числом не больше %2 по модулю</source>
        <translation>the field “%1” must be a number of at most %2 in magnitude</translation>
    </message>
    <message>
        <source>поле «%1» должно быть числом или null</source>
        <translation>the field “%1” must be a number or null</translation>
    </message>
    <message>
        <source>поле «%1» должно быть нулем или числом от %2 до %3 по модулю</source>
        <translation>the field “%1” must be zero or a number from %2 to %3 in magnitude</translation>
    </message>
    <message>
        <source>поле «%1» должно быть строкой</source>
        <translation>the field “%1” must be a string</translation>
    </message>
    <message>
        <source>поле «%1» должно быть массивом</source>
        <translation>the field “%1” must be an array</translation>
    </message>
    <message>
        <source>поле «%1» должно быть объектом</source>
        <translation>the field “%1” must be an object</translation>
    </message>
    <message>
        <source>это не файл Витковеда: поле «format» должно быть строкой «%1»</source>
        <translation>this is not a Vitkoved file: the field “format” must be the string “%1”</translation>
    </message>
    <message>
        <source>поле «version» должно быть целым числом</source>
        <translation>the field “version” must be a whole number</translation>
    </message>
    <message>
        <source>файл сделан более новой версией программы: версия его формата %1, а эта версия программы читает версию %2</source>
        <translation>the file was made by a newer version of the program: its format version is %1, and this version of the program reads version %2</translation>
    </message>
    <message>
        <source>поле «version» должно быть равно %1</source>
        <translation>the field “version” must be %1</translation>
    </message>
    <message>
        <source>в поле «secondaries» должно быть %1 обмоток, а не %2</source>
        <translation>the field “secondaries” must hold %1 windings, not %2</translation>
    </message>
    <message>
        <source>поле «%1» должно быть равно %2, как у пластины %3</source>
        <translation>the field “%1” must be %2, as for the plate %3</translation>
    </message>
    <message>
        <source>поле «core» должно быть объектом или null</source>
        <translation>the field “core” must be an object or null</translation>
    </message>
    <message>
        <source>в каталоге нет пластины «%1» из поля «core.plate»</source>
        <translation>the catalogue has no plate “%1” named in the field “core.plate”</translation>
    </message>
    <message>
        <source>поле «winding.enamelGrade» должно быть равно 1 или 2</source>
        <translation>the field “winding.enamelGrade” must be 1 or 2</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>содержимое файла должно быть объектом JSON</source>
        <translation>the content of the file must be a JSON object</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>поле «%1» должно быть равно true или false</source>
        <translation>the field “%1” must be true or false</translation>
    </message>
    <message>
        <source>поле «core.inner» должно быть меньше поля «core.outer»: отверстие тора меньше его наружного диаметра</source>
        <translation>the field “core.inner” must be less than the field “core.outer”: a toroid&apos;s hole is smaller than its outer diameter</translation>
    </message>
    <message>
        <source>поле «core.type» должно быть строкой «%1», «%2» или «%3»</source>
        <translation>the field “core.type” must be the string “%1”, “%2” or “%3”</translation>
    </message>
    <message>
        <source>поле «winding.steel» должно быть маркой стали из списка программы или пустой строкой для своей стали, а не «%1»</source>
        <translation>the field “winding.steel” must be a steel grade of the program&apos;s list, or an empty string for a steel of one&apos;s own, not “%1”</translation>
    </message>
    <message>
        <source>поле «winding.steelLoss» должно быть равно %1, как у стали %2</source>
        <translation>the field “winding.steelLoss” must be %1, as for the steel %2</translation>
    </message>
    <message>
        <source>в строке %1 не может быть выпрямителя: она вторая половина обмотки со средней точкой строки %2</source>
        <translation>row %1 cannot have a rectifier: it is the second half of the centre-tapped winding of row %2</translation>
    </message>
    <message>
        <source>поле «%1»: у последней строки нет следующей для второй половины обмотки</source>
        <translation>the field “%1”: the last row has no next one for the second half of the winding</translation>
    </message>
    <message>
        <source>поле «%1» должно быть целым числом от %2 до %3</source>
        <translation>the field “%1” must be a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>поле «%1» должно быть числом от %2 до %3, округленным до %4</source>
        <translation>the field “%1” must be a number from %2 to %3 rounded to %4</translation>
    </message>
    <message>
        <source>поле «%1» должно быть строкой «%2» или «%3»</source>
        <translation>the field “%1” must be the string “%2” or “%3”</translation>
    </message>
    <message>
        <source>поле «%1» должно быть строкой «%2», «%3», «%4» или «%5»</source>
        <translation>the field “%1” must be the string “%2”, “%3”, “%4” or “%5”</translation>
    </message>
    <message>
        <source>в поле «%1» должно быть от 1 до %2 отводов</source>
        <translation>the field “%1” must hold 1 to %2 taps</translation>
    </message>
    <message>
        <source>поле «%1» должно быть больше %2: каждый отвод выше напряжения первичной и предыдущего отвода</source>
        <translation>the field “%1” must be more than %2: every tap lies above the primary&apos;s voltage and the tap before it</translation>
    </message>
    <message>
        <source>поле «core.tapeWound» возможно только у своих размеров, без «core.plate»</source>
        <translation>the field “core.tapeWound” is possible only with sizes of one&apos;s own, without “core.plate”</translation>
    </message>
    <message>
        <source>поле «%1» должно быть не длиннее %2 знаков</source>
        <translation>the field “%1” must be no longer than %2 characters</translation>
    </message>
    <message>
        <source>поле «%1» должно быть строкой «A», «E», «B», «F» или «H»</source>
        <translation>the field “%1” must be the string “A”, “E”, “B”, “F” or “H”</translation>
    </message>
</context>
<context>
    <name>DesignReport</name>
    <message>
        <source>Исходные данные</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Напряжение первичной обмотки U1: %1 В</source>
        <translation>Primary voltage U1: %1 V</translation>
    </message>
    <message>
        <source>не задана</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>Вторичные обмотки не заданы.</source>
        <translation>No secondary windings are given.</translation>
    </message>
    <message>
        <source>Обмотка</source>
        <translation>Winding</translation>
    </message>
    <message>
        <source>Напряжение, В</source>
        <translation>Voltage, V</translation>
    </message>
    <message>
        <source>Ток, А</source>
        <translation>Current, A</translation>
    </message>
    <message>
        <source>Расчетная мощность трансформатора Pr: %1 Вт</source>
        <translation>Design power of the transformer Pr: %1 W</translation>
    </message>
    <message>
        <source>Произведение Sc·So: нужно не менее %1, у сердечника %2 — %3</source>
        <translation>Product Sc·So: at least %1 needed, the core has %2 — %3</translation>
    </message>
    <message>
        <source>сердечник слабоват</source>
        <translation>the core is too weak</translation>
    </message>
    <message>
        <source>сердечник подойдет</source>
        <translation>the core will do</translation>
    </message>
    <message>
        <source>Расчет обмоток остановился: ток обмотки или мощность отрицательны, квадратный корень из них не извлечь.</source>
        <translation>The winding calculation stopped: a winding current or the power is negative, and it has no square root.</translation>
    </message>
    <message>
        <source>Диаметр провода без изоляции, мм</source>
        <translation>Bare wire diameter, mm</translation>
    </message>
    <message>
        <source>Сердечник</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Намотка</source>
        <translation>Winding sheet</translation>
    </message>
    <message>
        <source>Эмаль провода: класс %1; стенка каркаса %2 мм; зазор до сердечника %3 мм; изоляция между обмотками %4 мм; коэффициент укладки %5; температура обмоток %6 °C</source>
        <translation>Wire enamel: grade %1; bobbin wall %2 mm; clearance to the core %3 mm; insulation between windings %4 mm; laying factor %5; winding temperature %6 °C</translation>
    </message>
    <message>
        <source>Расчет силового трансформатора</source>
        <translation>Mains transformer design</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Расчет не сохранен в файл</source>
        <translation>The design is not saved in a file</translation>
    </message>
    <message>
        <source>Файл: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Отчет «%1» не записан: %2.</source>
        <translation>The report “%1” was not written: %2.</translation>
    </message>
    <message>
        <source>документ не создается</source>
        <translation>the document cannot be created</translation>
    </message>
    <message>
        <source>расчет выходит за пределы чисел</source>
        <translation>the calculation goes beyond the range of numbers</translation>
    </message>
    <message>
        <source>Отчет Витковеда</source>
        <translation>Vitkoved report</translation>
    </message>
    <message>
        <source>Свободным для челнока остается отверстие %1 мм</source>
        <translation>A hole of %1 mm is left free for the shuttle</translation>
    </message>
    <message>
        <source>Работа под нагрузкой</source>
        <translation>Under Load</translation>
    </message>
    <message>
        <source>своя</source>
        <translation>of one&apos;s own</translation>
    </message>
    <message>
        <source>Вторичные обмотки намотаны с витками для их напряжения под нагрузкой.</source>
        <translation>The secondaries are wound with the turns for their voltage under load.</translation>
    </message>
    <message>
        <source>Сталь сердечника: %1, потери %2 Вт/кг при %3 Тл и %4 Гц; заполнение сталью %5; воздух вокруг %6 °C; теплоотдача %7 Вт/(м²·К)</source>
        <translation>Core steel: %1, loss %2 W/kg at %3 T and %4 Hz; stacking factor %5; surrounding air %6 °C; heat transfer %7 W/(m²·K)</translation>
    </message>
    <message>
        <source>Зазор в стыках сердечника %1 мм</source>
        <translation>Joint gap of the core %1 mm</translation>
    </message>
    <message>
        <source>Выпрямители</source>
        <translation>Rectifiers</translation>
    </message>
    <message>
        <source>Витков по методике</source>
        <translation>Turns by the method</translation>
    </message>
    <message>
        <source>Намотать витков</source>
        <translation>Turns to wind</translation>
    </message>
    <message>
        <source>напряжение %1 В держится на дне пульсаций при пониженной сети, для стабилизатора</source>
        <translation>%1 V is held at the foot of the ripple at low mains, for a regulator</translation>
    </message>
    <message>
        <source>Между слоями каждой обмотки — изоляция %1 мм</source>
        <translation>Between the layers of every winding, insulation of %1 mm</translation>
    </message>
    <message>
        <source>Вторичные обмотки намотаны по методу, с запасом витков на падение напряжения: заданное напряжение они дают примерно под полной нагрузкой, без нагрузки — выше.</source>
        <translation>The secondaries are wound by the method, with turns to spare for the voltage drop: they give the voltage set at about full load, and more off load.</translation>
    </message>
    <message>
        <source>%1 мА</source>
        <translation>%1 mA</translation>
    </message>
    <message>
        <source>Площадь сечения сердечника Sc: %1 см²; площадь окна So: %2 см²</source>
        <translation>Core cross-section Sc: %1 cm²; window area So: %2 cm²</translation>
    </message>
    <message>
        <source>По методике</source>
        <translation>By the method</translation>
    </message>
    <message>
        <source>Цифры методики до округления витков и до поправки на падение напряжения; мотать — по таблице «Намотать витков» выше.</source>
        <translation>The method&apos;s figures before the turns are rounded and made up for the voltage drop; wind by the “Turns to wind” table above.</translation>
    </message>
    <message>
        <source>%1 А</source>
        <translation>%1 A</translation>
    </message>
    <message>
        <source>Первичная обмотка: ток I1 %1, витков по методике W1 %2, сечение провода Q1 %3 мм², диаметр провода без изоляции D1 %4 мм</source>
        <translation>Primary winding: current I1 %1, turns by the method W1 %2, wire cross-section Q1 %3 mm², bare wire diameter D1 %4 mm</translation>
    </message>
    <message>
        <source>Сечение провода, мм²</source>
        <translation>Wire cross-section, mm²</translation>
    </message>
    <message>
        <source>Условия расчета: частота сети %1 Гц, индукция в сердечнике %2 Тл, плотность тока %3 А/мм², нагрев обмоток не более %4 °C, отклонение сети ±%5 %</source>
        <translation>Design conditions: mains frequency %1 Hz, flux density in the core %2 T, current density %3 A/mm², winding temperature at most %4 °C, mains tolerance ±%5 %</translation>
    </message>
    <message>
        <source>Проверка по IEC 61558</source>
        <translation>IEC 61558 check</translation>
    </message>
    <message>
        <source>Защита</source>
        <translation>Protection</translation>
    </message>
</context>
<context>
    <name>DeviationTexts</name>
    <message>
        <source>При отклонении сети</source>
        <translation>At off-nominal mains</translation>
    </message>
    <message>
        <source>Обмотка</source>
        <translation>Winding</translation>
    </message>
    <message>
        <source>%1 В (−%2 %)</source>
        <extracomment>The mains at its low end: its voltage, and how far below U1.</extracomment>
        <translation>%1 V (−%2 %)</translation>
    </message>
    <message>
        <source>%1 В</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1 В (+%2 %)</source>
        <translation>%1 V (+%2 %)</translation>
    </message>
    <message>
        <source>%1, выпрямитель</source>
        <translation>%1, rectifier</translation>
    </message>
    <message>
        <source>мин. %1 (ср. %2)</source>
        <extracomment>A rectifier held at its valley: the least voltage, then the mean.</extracomment>
        <translation>min %1 (mean %2)</translation>
    </message>
    <message>
        <source>Обмотки, °C</source>
        <translation>Windings, °C</translation>
    </message>
    <message>
        <source>В ячейке — напряжение под полной нагрузкой / без нагрузки, В; у выпрямителя — постоянное на конденсаторе. * — под нагрузкой дальше %1 % от заданного при U1 или %2 % при отклонении сети</source>
        <translation>Each cell: the voltage at full load / off load, V; for a rectifier the DC on its capacitor. * — at full load more than %1 % from the voltage asked for at U1, or %2 % at off-nominal mains</translation>
    </message>
</context>
<context>
    <name>DialogForm</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Закрыть, ничего не меняя</source>
        <translation>Close without changing anything</translation>
    </message>
</context>
<context>
    <name>GuideHint</name>
    <message>
        <source>Подробнее: Помощь → Руководство, «%1»</source>
        <extracomment>The last line of a setting&apos;s tool tip; %1 is the heading of the guide&apos;s paragraph.</extracomment>
        <translation>More: Help → Guide, “%1”</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Руководство — Витковед</source>
        <translation>Guide — Vitkoved</translation>
    </message>
    <message>
        <source>&amp;Назад</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>К месту руководства, открытому перед этим (Alt+Влево)</source>
        <translation>To the place of the guide shown before this one (Alt+Left)</translation>
    </message>
    <message>
        <source>&amp;Вперед</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>К месту, от которого Вы вернулись назад (Alt+Вправо)</source>
        <translation>To the place you went back from (Alt+Right)</translation>
    </message>
    <message>
        <source>&amp;Содержание</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>К содержанию руководства</source>
        <translation>To the guide&apos;s contents</translation>
    </message>
    <message>
        <source>&amp;Предыдущее</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>Найти это слово выше (Shift+F3)</source>
        <translation>Find this word further up (Shift+F3)</translation>
    </message>
    <message>
        <source>С&amp;ледующее</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Найти это слово дальше (Enter, F3)</source>
        <translation>Find this word further on (Enter, F3)</translation>
    </message>
    <message>
        <source>На&amp;йти:</source>
        <translation>F&amp;ind:</translation>
    </message>
    <message>
        <source>Слово, которое найти в руководстве (Ctrl+F)</source>
        <translation>A word to find in the guide (Ctrl+F)</translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Руководство</source>
        <translation>Guide</translation>
    </message>
</context>
<context>
    <name>ListRow</name>
    <message>
        <source>%1, строка %2, %3</source>
        <translation>%1, row %2, %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Витковед</source>
        <translation>Vitkoved</translation>
    </message>
    <message>
        <source>&amp;Новый</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>Экспорт отчета в &amp;PDF…</source>
        <translation>Export Report as &amp;PDF…</translation>
    </message>
    <message>
        <source>Печать &amp;отчета</source>
        <translation>Print &amp;Report</translation>
    </message>
    <message>
        <source>&amp;Печать</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Сердечник…</source>
        <translation>&amp;Core…</translation>
    </message>
    <message>
        <source>&amp;Намотка…</source>
        <translation>&amp;Winding Sheet…</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Последние файлы</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>&amp;Расчет</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>По&amp;мощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Принтер не установлен: печать невозможна.</source>
        <translation>No printer is installed: nothing can be printed.</translation>
    </message>
    <message>
        <source>Ошибка принтера: окно не напечатано.</source>
        <translation>Printer error: the window was not printed.</translation>
    </message>
    <message>
        <source>Расчетная мощность трансформатора, Вт :</source>
        <translation>Design power of the transformer, W :</translation>
    </message>
    <message>
        <source>Сердечник :</source>
        <translation>Core :</translation>
    </message>
    <message>
        <source>Обмотки :</source>
        <translation>Windings :</translation>
    </message>
    <message>
        <source>Первичная обмотка :</source>
        <translation>Primary winding :</translation>
    </message>
    <message>
        <source>Вторичные обмотки :</source>
        <translation>Secondary windings :</translation>
    </message>
    <message>
        <source>Напряжения, В</source>
        <translation>Voltages, V</translation>
    </message>
    <message>
        <source>Токи, А</source>
        <translation>Currents, A</translation>
    </message>
    <message>
        <source>Напряжения выходных обмоток, В</source>
        <translation>Voltages of the output windings, V</translation>
    </message>
    <message>
        <source>Мах токи выходных обмоток, А</source>
        <translation>Max currents of the output windings, A</translation>
    </message>
    <message>
        <source>Максимальные токи выходных обмоток, А</source>
        <translation>Maximum currents of the output windings, A</translation>
    </message>
    <message>
        <source>Расчетная мощность трансформатора, Вт</source>
        <translation>Design power of the transformer, W</translation>
    </message>
    <message>
        <source>Произведение площади сечения магнитопровода (сердечника), [кв. см] на площадь окна Ш-образного сердечника, [кв.см] должно быть не менее:</source>
        <translation>The core cross-section Sc, [sq. cm], times the window area So of the E-I core, [sq. cm], must be at least:</translation>
    </message>
    <message>
        <source>Рассчетное произведение площадей сердечника и окна</source>
        <translation>Computed product of the core cross-section and the window area</translation>
    </message>
    <message>
        <source>Необходимое произведение площадей сечения и окна сердечника</source>
        <translation>Required product of the core cross-section and the window area</translation>
    </message>
    <message>
        <source>Площадь сечения сердечника Вашего трансформатора, кв.см.</source>
        <translation>Core cross-section Sc of your transformer, sq. cm</translation>
    </message>
    <message>
        <source>Площадь окна сердечника Вашего трансформатора, кв.см.</source>
        <translation>Window area So of your transformer&apos;s core, sq. cm</translation>
    </message>
    <message>
        <source>Введите Ваши значения Sc и So, чтобы рассчитать данные обмоток</source>
        <translation>Enter your Sc and So to size the windings</translation>
    </message>
    <message>
        <source>Произведение Sc x So Вашего сердечника</source>
        <translation>Product Sc x So of your core</translation>
    </message>
    <message>
        <source>Введите свои значения для проверки пригодности сердечника по мощности.</source>
        <translation>Enter your own values to check whether the core can carry the power.</translation>
    </message>
    <message>
        <source>Напряжение, В :</source>
        <translation>Voltage, V :</translation>
    </message>
    <message>
        <source>Напряжение первичной обмотки, В</source>
        <translation>Primary voltage, V</translation>
    </message>
    <message>
        <source>Ток, А :</source>
        <translation>I, A :</translation>
    </message>
    <message>
        <source>Ток первичной обмотки, А</source>
        <translation>Primary current, A</translation>
    </message>
    <message>
        <source>Количество витков, шт:</source>
        <translation>Number of turns:</translation>
    </message>
    <message>
        <source>Количество витков первичной обмотки, шт</source>
        <translation>Number of turns of the primary winding</translation>
    </message>
    <message>
        <source>Площадь сечения провода, кв.мм :</source>
        <translation>Wire section, mm² :</translation>
    </message>
    <message>
        <source>Площадь сечения провода первичной обмотки, кв.мм</source>
        <translation>Wire cross-section of the primary winding, mm²</translation>
    </message>
    <message>
        <source>Диаметр провода без изоляции, мм :</source>
        <translation>Bare wire diameter, mm :</translation>
    </message>
    <message>
        <source>Диаметр провода первичной обмотки без изоляции, мм</source>
        <translation>Bare wire diameter of the primary winding, mm</translation>
    </message>
    <message>
        <source>Кол-во витков :   Площадь сечения проводов:   Диаметры проводов :</source>
        <translation>Turns :                             Sections, mm² :                     Diameters, mm :</translation>
    </message>
    <message>
        <source>Колво витков во вторичных обмотках</source>
        <translation>Turns of the secondary windings</translation>
    </message>
    <message>
        <source>Количество витков вторичных обмоток, шт</source>
        <translation>Number of turns of the secondary windings</translation>
    </message>
    <message>
        <source>шт шт шт шт шт шт шт шт шт шт</source>
        <translation> </translation>
    </message>
    <message>
        <source>Площади сечения проводов вторичных обмоток</source>
        <translation>Wire cross-sections of the secondary windings</translation>
    </message>
    <message>
        <source>Площади сечения проводов вторичных обмоток, кв.мм</source>
        <translation>Wire cross-sections of the secondary windings, mm²</translation>
    </message>
    <message>
        <source>кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм</source>
        <translation> </translation>
    </message>
    <message>
        <source>Диаметры проводов без изоляции вторичных обмоток</source>
        <translation>Bare wire diameters of the secondary windings</translation>
    </message>
    <message>
        <source>Диаметры проводов вторичных обмоток без изоляции, мм</source>
        <translation>Bare wire diameters of the secondary windings, mm</translation>
    </message>
    <message>
        <source>мм мм мм мм мм мм мм мм мм мм</source>
        <translation> </translation>
    </message>
    <message>
        <source>Ввод напряжения вторичной обмотки :</source>
        <translation>Secondary winding voltage :</translation>
    </message>
    <message>
        <source>Ввод тока вторичной обмотки :</source>
        <translation>Secondary winding current :</translation>
    </message>
    <message>
        <source>Расчеты Витковеда (*.vitkoved)</source>
        <translation>Vitkoved designs (*.vitkoved)</translation>
    </message>
    <message>
        <source>%1[*] — Витковед</source>
        <translation>%1[*] — Vitkoved</translation>
    </message>
    <message>
        <source>Сохранить этот расчет перед тем, как открыть другой?</source>
        <translation>Save this design before another one is opened?</translation>
    </message>
    <message>
        <source>Сохранить изменения в «%1»?</source>
        <translation>Save the changes to “%1”?</translation>
    </message>
    <message>
        <source>Открыть расчет</source>
        <translation>Open Design</translation>
    </message>
    <message>
        <source>трансформатор.vitkoved</source>
        <translation>transformer.vitkoved</translation>
    </message>
    <message>
        <source>Сохранить расчет</source>
        <translation>Save Design</translation>
    </message>
    <message>
        <source>Файла «%1» больше нет: он убран из последних файлов.</source>
        <translation>The file “%1” is gone: it was removed from the recent files.</translation>
    </message>
    <message>
        <source>трансформатор.pdf</source>
        <translation>transformer.pdf</translation>
    </message>
    <message>
        <source>Экспорт отчета в PDF</source>
        <translation>Export Report as PDF</translation>
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Ошибка принтера: отчет не напечатан.</source>
        <translation>Printer error: the report was not printed.</translation>
    </message>
    <message>
        <source>Ошибочка вышла... На ноль-то делить я не умею... :(</source>
        <translation>Oops, a little error... I can&apos;t divide by zero, you know... :(</translation>
    </message>
    <message>
        <source>Сердечник : слабоват !!!</source>
        <translation>Core: too weak!!!</translation>
    </message>
    <message>
        <source>Сердечник : подойдет !</source>
        <translation>Core: will do!</translation>
    </message>
    <message>
        <source>Введите необходимое значение переменного напряжения на выходной обмотке, В<byte value="xd"/>(1000000 В наверное хватит):</source>
        <translation>Enter the AC voltage needed at the output winding, V<byte value="xd"/>(1000000 V should be enough):</translation>
    </message>
    <message>
        <source>Введите необходимое значение переменного тока через выходную обмотку, А<byte value="xd"/>(1000 А наверное хватит):</source>
        <translation>Enter the AC current needed through the output winding, A<byte value="xd"/>(1000 A should be enough):</translation>
    </message>
    <message>
        <source>Мощность трансформатора получается больше 1 КИЛОВАТТА.<byte value="xd"/>А кто ж теперь поручится за точность расчета ?...</source>
        <translation>The transformer power comes out above 1 KILOWATT.<byte value="xd"/>And who will vouch for the accuracy of the design now?...</translation>
    </message>
    <message>
        <source>Сохранить этот расчет перед тем, как начать новый?</source>
        <translation>Save this design before a new one is started?</translation>
    </message>
    <message>
        <source>Строка %1 напряжений не читается как число: «%2»</source>
        <translation>Row %1 of the voltages does not read as a number: “%2”</translation>
    </message>
    <message>
        <source>Строка %1 токов не читается как число: «%2»</source>
        <translation>Row %1 of the currents does not read as a number: “%2”</translation>
    </message>
    <message>
        <source>&amp;Условия расчета…</source>
        <translation>Design &amp;Conditions…</translation>
    </message>
    <message>
        <source>&amp;Выпрямитель…</source>
        <translation>&amp;Rectifier…</translation>
    </message>
    <message>
        <source>&amp;Руководство</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>Сохранить этот расчет перед выходом?</source>
        <translation>Save this design before quitting?</translation>
    </message>
    <message>
        <source>Произведение площади сечения магнитопровода (сердечника), [кв. см] на площадь окна П-образного сердечника, [кв.см] должно быть не менее:</source>
        <translation>The core cross-section Sc, [sq. cm], times the window area So of the U core, [sq. cm], must be at least:</translation>
    </message>
    <message>
        <source>Произведение площади сечения магнитопровода (сердечника), [кв. см] на площадь окна тороидального сердечника, [кв.см] должно быть не менее:</source>
        <translation>The core cross-section Sc, [sq. cm], times the window area So of the toroidal core, [sq. cm], must be at least:</translation>
    </message>
    <message>
        <source>Карта намотки в PDF</source>
        <extracomment>Added to the design file&apos;s name for its winding card&apos;s PDF.</extracomment>
        <translation>Winding Card as PDF</translation>
    </message>
    <message>
        <source> — карта намотки</source>
        <translation> - winding card</translation>
    </message>
    <message>
        <source>карта намотки.pdf</source>
        <translation>winding card.pdf</translation>
    </message>
    <message>
        <source>Ка&amp;рта намотки…</source>
        <translation>Winding &amp;Card…</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Рассчитать &amp;блок питания</source>
        <translation>Design the &amp;Supply</translation>
    </message>
    <message>
        <source>Сначала введите вторичные обмотки или выпрямители.</source>
        <translation>Enter the secondary windings or rectifiers first.</translation>
    </message>
    <message>
        <source>Сердечник и строки выпрямителей не установились за %1 шагов: расчет не изменен.</source>
        <translation>The core and the rectifier rows did not settle in %1 rounds: the design is unchanged.</translation>
    </message>
    <message>
        <source>Блок питания не рассчитан: ни при какой индукции от 1,70 до 1,00 Тл обмотки не умещаются, не остаются в пределах своей температуры или сердечник уходит в насыщение на сердечниках этого вида.</source>
        <translation>The supply was not designed: at no flux density from 1.70 to 1.00 T do the windings fit, stay within their temperature and keep the core out of saturation on the cores of this kind.</translation>
    </message>
</context>
<context>
    <name>ProtectionWords</name>
    <message>
        <source>Короткое замыкание при %1·U1: стоек к короткому замыканию — при замыкании любой вторичной обмотки не выше %2 °C, класс %3 допускает %4 °C</source>
        <translation>Short circuit at %1·U1: short-circuit proof; with any secondary shorted at most %2 °C, class %3 allows %4 °C</translation>
    </message>
    <message>
        <source>перегрев без предела</source>
        <translation>no limit to the heating</translation>
    </message>
    <message>
        <source>обмотки %1 °C</source>
        <translation>windings at %1 °C</translation>
    </message>
    <message>
        <source>%1: %2 А, %3</source>
        <translation>%1: %2 A, %3</translation>
    </message>
    <message>
        <source>Короткое замыкание при %1·U1: нужна защита (класс %2 допускает %3 °C) — %4</source>
        <translation>Short circuit at %1·U1: protection needed (class %2 allows %3 °C); %4</translation>
    </message>
    <message>
        <source>Предохранитель в первичной цепи: %1 (IEC 60127-2, 5×20)</source>
        <translation>Fuse in the primary circuit: %1 (IEC 60127-2, 5×20)</translation>
    </message>
    <message>
        <source>Предохранитель в первичной цепи: ни один T 5×20 из таблицы не выдерживает ток %1 А и бросок при включении</source>
        <translation>Fuse in the primary circuit: no T 5×20 fuse of the table withstands the current of %1 A and the surge at switch-on</translation>
    </message>
    <message>
        <source>%1: свой предохранитель %2 — первичный не сработает при ее замыкании</source>
        <translation>%1: a fuse of its own, %2; the primary fuse would not blow with it shorted</translation>
    </message>
    <message>
        <source>%1: свой предохранитель не меньше %2 А — первичный не сработает при ее замыкании</source>
        <translation>%1: a fuse of its own of at least %2 A; the primary fuse would not blow with it shorted</translation>
    </message>
    <message>
        <source>Термопредохранитель в катушке между первичной и вторичными: на %1 °C, не выше %2 °C класса %3</source>
        <translation>Thermal cut-off in the coil between primary and secondaries: %1 °C, not above class %3’s %2 °C</translation>
    </message>
    <message>
        <source>Бросок тока при включении до %1 А — %2 × I1</source>
        <translation>Inrush current at switch-on up to %1 A, %2 × I1</translation>
    </message>
    <message>
        <source>; нужен плавный пуск: резистор не меньше %1 Ом последовательно с первичной, замкнутый через 100 мс, рассеивает до %2 Дж за включение</source>
        <translation>; a soft start is needed: a resistor of at least %1 Ω in series with the primary, bridged after 100 ms, takes up to %2 J a switch-on</translation>
    </message>
    <message>
        <source>T %1 мА</source>
        <translation>T %1 mA</translation>
    </message>
    <message>
        <source>T %1 А</source>
        <translation>T %1 A</translation>
    </message>
</context>
<context>
    <name>RectifierDialog</name>
    <message>
        <source>Обмотка:</source>
        <translation>Winding:</translation>
    </message>
    <message>
        <source>Схема:</source>
        <translation>Circuit:</translation>
    </message>
    <message>
        <source>Напряжение на конденсаторе под нагрузкой, В:</source>
        <translation>Capacitor voltage under load, V:</translation>
    </message>
    <message>
        <source>Ток нагрузки, А:</source>
        <translation>Load current, A:</translation>
    </message>
    <message>
        <source>Емкость конденсатора, мкФ:</source>
        <translation>Capacitance, µF:</translation>
    </message>
    <message>
        <source>Падение на диоде, В:</source>
        <translation>Diode drop, V:</translation>
    </message>
    <message>
        <source>Прямое падение напряжения на одном диоде, В: 0,8 для кремниевых, 0,4 для диодов Шоттки</source>
        <translation>The forward voltage of one diode, V: 0.8 for silicon, 0.4 for Schottky diodes</translation>
    </message>
    <message>
        <source>Без выпрямителя</source>
        <translation>No rectifier</translation>
    </message>
    <message>
        <source>Выпрямитель</source>
        <translation>Rectifier</translation>
    </message>
    <message>
        <source>Что будет записано в строку обмотки: напряжение и ток с учетом импульсов тока заряда конденсатора</source>
        <translation>What goes into the winding&apos;s row: the voltage, and the current with the capacitor&apos;s charging peaks</translation>
    </message>
    <message>
        <source>Среднее напряжение на конденсаторе и размах пульсаций</source>
        <translation>The mean voltage on the capacitor and the peak-to-peak ripple</translation>
    </message>
    <message>
        <source>Записать напряжение и ток в строку обмотки и оставить при ней выпрямитель</source>
        <translation>Write the voltage and current into the winding&apos;s row and keep the rectifier with it</translation>
    </message>
    <message>
        <source>Обмотка не будет питать выпрямитель</source>
        <translation>The winding will feed no rectifier</translation>
    </message>
    <message>
        <source>Каждой половине обмотки: %1 В, %2 А</source>
        <translation>Each half of the winding: %1 V, %2 A</translation>
    </message>
    <message>
        <source>Обмотке: %1 В, %2 А</source>
        <translation>The winding: %1 V, %2 A</translation>
    </message>
    <message>
        <source> — не установилось</source>
        <translation> — did not settle</translation>
    </message>
    <message>
        <source>На конденсаторе %1 В, пульсации %2 В</source>
        <translation>On the capacitor %1 V, ripple %2 V</translation>
    </message>
    <message>
        <source>Строка %1 — вторая половина обмотки со средней точкой строки %2</source>
        <translation>Row %1 is the second half of the centre-tapped winding of row %2</translation>
    </message>
    <message>
        <source>Последняя строка не может начинать обмотку со средней точкой: ее вторая половина — следующая строка</source>
        <translation>The last row cannot start a centre-tapped winding: its second half is the next row</translation>
    </message>
    <message>
        <source>Строка %1 занята: второй половине обмотки со средней точкой нужна свободная строка</source>
        <translation>Row %1 is taken: the second half of a centre-tapped winding needs a free row</translation>
    </message>
    <message>
        <source>Сначала выберите сердечник: Расчет → Сердечник…</source>
        <translation>First choose a core: Design → Core…</translation>
    </message>
    <message>
        <source>&amp;Сердечник…</source>
        <translation>&amp;Core…</translation>
    </message>
    <message>
        <source>Выбрать сердечник, на котором будет намотана обмотка</source>
        <translation>Choose the core the winding will be wound on</translation>
    </message>
    <message>
        <source>Такого напряжения на конденсаторе не получить: не более %1 В на этом сердечнике</source>
        <translation>No winding gives this voltage on the capacitor: at most %1 V on this core</translation>
    </message>
    <message>
        <source>Напряжение и ток обмотки не установились за %1 шагов: обмотка не изменена. Измените емкость или ток нагрузки.</source>
        <translation>The winding&apos;s voltage and current did not settle in %1 rounds: the winding is left as it was. Change the capacitance or the load current.</translation>
    </message>
    <message>
        <source>Ни при каком напряжении обмотки до %1 В выпрямитель не дает %2 В, на этом сердечнике не более %3 В: обмотка не изменена.</source>
        <translation>No winding voltage up to %1 V makes the rectifier give %2 V, at most %3 V on this core: the winding is left as it was.</translation>
    </message>
    <message>
        <source>Держать:</source>
        <translation>Hold:</translation>
    </message>
    <message>
        <source>Какое напряжение на конденсаторе должно быть не ниже заданного: среднее при номинальной сети или наименьшее, на дне пульсаций, при пониженной сети. Линейному стабилизатору после конденсатора нужно второе: его выходное напряжение плюс падение на нем</source>
        <translation>Which voltage on the capacitor must not be below the one set: the mean at the nominal mains, or the least, at the foot of the ripple, at low mains. A linear regulator after the capacitor needs the second: its output voltage plus its dropout</translation>
    </message>
    <message>
        <source>Среднее напряжение</source>
        <translation>Mean voltage</translation>
    </message>
    <message>
        <source>Минимум при пониженной сети (для стабилизатора)</source>
        <translation>Minimum at low mains (for a regulator)</translation>
    </message>
    <message>
        <source>Наименьшее напряжение на конденсаторе под нагрузкой при пониженной сети: ниже него стабилизатор после конденсатора не должен опускаться</source>
        <translation>The capacitor&apos;s lowest voltage under load at low mains: a regulator after the capacitor must not drop out above it</translation>
    </message>
    <message>
        <source>Напряжение на конденсаторе без нагрузки при повышенной сети и ток, который течет через конденсатор: по ним выбирают конденсатор</source>
        <translation>The capacitor&apos;s voltage with no load at high mains, and the current through the capacitor: a capacitor is chosen by them</translation>
    </message>
    <message>
        <source>При сети −%1 %: не ниже %2 В</source>
        <translation>With the mains %1 % low: at least %2 V</translation>
    </message>
    <message>
        <source>При сети +%1 % без нагрузки: %2 В — конденсатор на %3 В, ток через него %4 А</source>
        <translation>With the mains %1 % high and no load: %2 V — a %3 V capacitor, %4 A through it</translation>
    </message>
    <message>
        <source>Стабилизатору нужно его выходное напряжение плюс падение на нем, например %1 + %2 В</source>
        <translation>A regulator needs its output voltage plus its dropout, for example %1 + %2 V</translation>
    </message>
    <message>
        <source>Вторичная обмотка, которая питает выпрямитель; у схемы со средней точкой и у двуполярной вторая половина — следующая строка</source>
        <translation>The secondary that feeds the rectifier; with a centre tap and with a split supply the second half is the next row</translation>
    </message>
    <message>
        <source>Мост — четыре диода на одной обмотке; со средней точкой — два диода на двух половинах обмотки; однополупериодная — один диод, только для малых токов; двуполярный ±U — мост на обмотке со средней точкой, средняя точка — общий провод, напряжение, ток и емкость задаются на каждое плечо. Нагрузки плеч считаются равными: неравные не рассчитываются</source>
        <translation>Bridge: four diodes on one winding; centre tap: two diodes on the two halves of a winding; half wave: one diode, for small currents only; split ±U: a bridge on a centre-tapped winding, the centre tap the common rail, with the voltage, current and capacitance of each rail. The two rails&apos; loads are taken as equal: unequal loads are not worked out</translation>
    </message>
    <message>
        <source>Постоянное напряжение, которое нужно получить на конденсаторе фильтра при полном токе нагрузки, В; у двуполярного — на каждом плече</source>
        <translation>The DC voltage wanted on the reservoir capacitor at the full load current, V; for a split supply on each rail</translation>
    </message>
    <message>
        <source>Постоянный ток, который потребляет нагрузка после выпрямителя, А; у двуполярного — каждого плеча</source>
        <translation>The DC current the load after the rectifier draws, A; for a split supply each rail&apos;s</translation>
    </message>
    <message>
        <source>Емкость конденсатора фильтра, мкФ: обычно 1000–2000 мкФ на ампер тока нагрузки. Больше емкость — меньше пульсации, но короче и сильнее импульсы тока. У двуполярного — конденсатор каждого плеча</source>
        <translation>The reservoir capacitor, µF: usually 1000–2000 µF per ampere of load current. More capacitance gives less ripple, but shorter and stronger current peaks. For a split supply each rail&apos;s capacitor</translation>
    </message>
    <message>
        <source>Выход стабилизатора, В:</source>
        <translation>Regulator output, V:</translation>
    </message>
    <message>
        <source>Выходное напряжение стабилизатора после конденсатора, В, для выпрямителя, который держит минимум: по нему лист считает, сколько тепла стабилизатор рассеивает при повышенной сети. 0 — не задано</source>
        <translation>The output voltage of the regulator after the capacitor, V, for a rectifier that holds its minimum: from it the sheet works out how much heat the regulator dissipates at high mains. 0: not given</translation>
    </message>
    <message>
        <source>Сердечник еще не выбран — оценка: каждой половине обмотки %1 В, %2 А; на сердечнике строка будет заполнена точно</source>
        <translation>No core chosen yet — an estimate: each half of the winding %1 V, %2 A; on a core the row is filled exactly</translation>
    </message>
    <message>
        <source>Сердечник еще не выбран — оценка: обмотке %1 В, %2 А; на сердечнике строка будет заполнена точно</source>
        <translation>No core chosen yet — an estimate: the winding %1 V, %2 A; on a core the row is filled exactly</translation>
    </message>
    <message>
        <source>Рассчитать &amp;блок питания</source>
        <translation>Design the &amp;Supply</translation>
    </message>
    <message>
        <source>Записать выпрямитель и подобрать сердечник, индукцию и обмотки всего блока питания вместе (Ctrl+D)</source>
        <translation>Write the rectifier and find the core, the flux density and the windings of the whole supply together (Ctrl+D)</translation>
    </message>
</context>
<context>
    <name>SafetyWords</name>
    <message>
        <source>Проверка нагрева по IEC 61558: при %1·U1 ток холостого хода не известен (сталь без кривой или насыщается) — нагрев не определить</source>
        <translation>Heating test to IEC 61558: at %1·U1 the no-load current is not known (a steel without a curve, or saturated): the heating cannot be worked out</translation>
    </message>
    <message>
        <source>Проверка нагрева по IEC 61558: при %1·U1 обмотки %2 °C, класс %3 допускает %4 °C</source>
        <translation>Heating test to IEC 61558: at %1·U1 the windings run at %2 °C, class %3 allows %4 °C</translation>
    </message>
    <message>
        <source>1 слой %1 мм</source>
        <translation>1 layer of %1 mm</translation>
    </message>
    <message>
        <source>%1 слоя %2 мм</source>
        <translation>%1 layers, %2 mm</translation>
    </message>
    <message>
        <source>%1 слоев %2 мм</source>
        <translation>%1 layers, %2 mm</translation>
    </message>
    <message>
        <source>двухсекционный каркас, перегородка %1 мм ≥ %2</source>
        <translation>two-section bobbin, partition %1 mm ≥ %2</translation>
    </message>
    <message>
        <source>обмотка обернута целиком, изоляция %1</source>
        <translation>the winding wrapped whole, insulation %1</translation>
    </message>
    <message>
        <source>заземленный экран, обмотки обернуты целиком</source>
        <translation>earthed screen, the windings wrapped whole</translation>
    </message>
    <message>
        <source>заземленный экран, путь утечки до него %1 мм ≥ %2 с каждой стороны</source>
        <translation>earthed screen, creepage to it %1 mm ≥ %2 on each side</translation>
    </message>
    <message>
        <source>путь утечки %1 мм ≥ %2, изоляция %3</source>
        <translation>creepage %1 mm ≥ %2, insulation %3</translation>
    </message>
    <message>
        <source>не проверена: рабочее напряжение %1 В выше %2 В, для которых взяты расстояния, — решает текст стандарта</source>
        <translation>not checked: the working voltage of %1 V is above the %2 V the distances are taken for; the standard’s text decides</translation>
    </message>
    <message>
        <source>только основная: перегородка %1 мм &lt; %2 мм — нужен каркас с литой перегородкой</source>
        <translation>basic only: partition %1 mm &lt; %2 mm; a bobbin with a moulded partition is needed</translation>
    </message>
    <message>
        <source>путь утечки до экрана</source>
        <translation>creepage to the screen</translation>
    </message>
    <message>
        <source>зазор до экрана</source>
        <translation>clearance to the screen</translation>
    </message>
    <message>
        <source>путь утечки</source>
        <translation>creepage</translation>
    </message>
    <message>
        <source>воздушный зазор</source>
        <translation>clearance</translation>
    </message>
    <message>
        <source>только основная: %1 %2 мм &lt; %3 мм — добавьте краевую ленту %4 мм</source>
        <translation>basic only: %1 %2 mm &lt; %3 mm; add margin tape of %4 mm</translation>
    </message>
    <message>
        <source>только основная: %1 %2 мм &lt; %3 мм — добавьте краевую ленту %4 мм или двухсекционный каркас</source>
        <translation>basic only: %1 %2 mm &lt; %3 mm; add margin tape of %4 mm or use a two-section bobbin</translation>
    </message>
    <message>
        <source>только основная: изоляция %1 — нужно не меньше %2 слоев ленты, вместе %3 мм, или %4 мм сплошной</source>
        <translation>basic only: insulation %1; at least %2 layers of tape, %3 mm together, or %4 mm of solid insulation are needed</translation>
    </message>
    <message>
        <source>По IEC 61558: безопасный разделительный трансформатор (БСНН/SELV, IEC 61558-2-6) — выходы без нагрузки до %1 В ≤ %2 В</source>
        <translation>To IEC 61558: a safety isolating transformer (SELV, IEC 61558-2-6); outputs off load up to %1 V ≤ %2 V</translation>
    </message>
    <message>
        <source>По IEC 61558: разделительный трансформатор (IEC 61558-2-4) — выход %1 В без нагрузки выше %2 В, не БСНН</source>
        <translation>To IEC 61558: an isolating transformer (IEC 61558-2-4); an output of %1 V off load is above %2 V, not SELV</translation>
    </message>
    <message>
        <source>По IEC 61558: трансформатор с основной изоляцией: выходы не безопасны для прикосновения</source>
        <translation>To IEC 61558: a transformer with basic insulation: the outputs are not safe to touch</translation>
    </message>
    <message>
        <source>усиленная (IEC 61558-1): %1</source>
        <translation>reinforced (IEC 61558-1): %1</translation>
    </message>
    <message>
        <source>Изоляция первичной от вторичных — %1</source>
        <translation>Insulation between primary and secondaries: %1</translation>
    </message>
    <message>
        <source>Отводы первичной у такого трансформатора стандарт позволяет переключать только инструментом</source>
        <translation>On such a transformer the standard allows the primary’s taps to be switched only with a tool</translation>
    </message>
    <message>
        <source>Испытание изоляции: %1 В 1 мин между первичной и вторичными (изготовители испытывают при %2 В); сопротивление изоляции при 500 В — не меньше %3 МОм</source>
        <translation>Insulation test: %1 V for 1 min between primary and secondaries (makers test at %2 V); insulation resistance at 500 V at least %3 MΩ</translation>
    </message>
    <message>
        <source>Испытание изоляции: %1 В 1 мин между первичной и вторичными; сопротивление изоляции при 500 В — не меньше %2 МОм</source>
        <translation>Insulation test: %1 V for 1 min between primary and secondaries; insulation resistance at 500 V at least %2 MΩ</translation>
    </message>
    <message>
        <source>класс нагревостойкости изоляции %1</source>
        <translation>insulation thermal class %1</translation>
    </message>
    <message>
        <source>двухсекционный каркас, перегородка %1 мм</source>
        <translation>two-section bobbin, partition %1 mm</translation>
    </message>
    <message>
        <source>изоляция первичной от вторичных — %1</source>
        <translation>insulation between primary and secondaries: %1</translation>
    </message>
    <message>
        <source>экран из фольги %1 мм между ними</source>
        <translation>a foil screen of %1 mm between them</translation>
    </message>
    <message>
        <source>без экрана</source>
        <translation>no screen</translation>
    </message>
    <message>
        <source>краевая лента %1 мм</source>
        <translation>margin tape %1 mm</translation>
    </message>
    <message>
        <source>без краевой ленты</source>
        <translation>no margin tape</translation>
    </message>
    <message>
        <source>Программа проверяет по цифрам IEC 61558-1 и 61558-2-6 для рабочего напряжения до 300 В, категории перенапряжения II и степени загрязнения 2; решает текст стандарта в действующей редакции.</source>
        <translation>The program checks against the figures of IEC 61558-1 and 61558-2-6 for a working voltage up to 300 V, overvoltage category II and pollution degree 2; the current edition of the standard’s text decides.</translation>
    </message>
</context>
<context>
    <name>SheetTexts</name>
    <message>
        <source>Обмотка</source>
        <translation>Winding</translation>
    </message>
    <message>
        <source>U, В</source>
        <translation>U, V</translation>
    </message>
    <message>
        <source>I, А</source>
        <translation>I, A</translation>
    </message>
    <message>
        <source>Витков</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Ø расч., мм</source>
        <translation>Ø req., mm</translation>
    </message>
    <message>
        <source>Провод, мм</source>
        <translation>Wire, mm</translation>
    </message>
    <message>
        <source>Ø в изол., мм</source>
        <translation>Ø enam., mm</translation>
    </message>
    <message>
        <source>Витков в слое</source>
        <translation>Turns per layer</translation>
    </message>
    <message>
        <source>Слоев</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Толщина, мм</source>
        <translation>Build, mm</translation>
    </message>
    <message>
        <source>Длина, м</source>
        <translation>Length, m</translation>
    </message>
    <message>
        <source>Масса, г</source>
        <translation>Mass, g</translation>
    </message>
    <message>
        <source>R, Ом</source>
        <translation>R, Ω</translation>
    </message>
    <message>
        <source>ΔU, В</source>
        <translation>ΔU, V</translation>
    </message>
    <message>
        <source>P, Вт</source>
        <translation>P, W</translation>
    </message>
    <message>
        <source>U без нагрузки, В</source>
        <translation>U off load, V</translation>
    </message>
    <message>
        <source>U под нагрузкой, В</source>
        <translation>U under load, V</translation>
    </message>
    <message>
        <source>Витков для U под нагрузкой</source>
        <translation>Turns for U under load</translation>
    </message>
    <message>
        <source>Размеры сердечника оценены по Sc и So: a = b = %1 мм, c = %2 мм, h = %3 мм</source>
        <translation>Core sizes estimated from Sc and So: a = b = %1 mm, c = %2 mm, h = %3 mm</translation>
    </message>
    <message>
        <source>Сердечник %1×%2</source>
        <translation>Core %1×%2</translation>
    </message>
    <message>
        <source>Сердечник: a = %1 мм, b = %2 мм, c = %3 мм, h = %4 мм</source>
        <translation>Core: a = %1 mm, b = %2 mm, c = %3 mm, h = %4 mm</translation>
    </message>
    <message>
        <source>Сердечник ПЛ %1×%2×%3×%4 мм</source>
        <extracomment>A U tape core: a×b×c×h in mm.</extracomment>
        <translation>U core (ПЛ) %1×%2×%3×%4 mm</translation>
    </message>
    <message>
        <source>Тороидальный сердечник %1×%2×%3 мм</source>
        <extracomment>A toroid: its outer diameter × inner diameter × height, mm.</extracomment>
        <translation>Toroidal core %1×%2×%3 mm</translation>
    </message>
    <message>
        <source>Обмотки умещаются в окне</source>
        <translation>The windings fit the window</translation>
    </message>
    <message>
        <source>Обмотки не умещаются: обмотке «%1» не хватает отверстия сердечника</source>
        <translation>The windings do not fit: the core&apos;s hole closes before the winding “%1” is laid</translation>
    </message>
    <message>
        <source>Обмотки не умещаются: провод обмотки «%1» не ложится по высоте окна</source>
        <translation>The windings do not fit: the wire of the winding “%1” does not fit the window height</translation>
    </message>
    <message>
        <source>Обмотки не умещаются: не хватает %1 мм</source>
        <translation>The windings do not fit: %1 mm short</translation>
    </message>
    <message>
        <source>Сталь %1 кг, потери в стали %2 Вт</source>
        <translation>Steel %1 kg, iron loss %2 W</translation>
    </message>
    <message>
        <source>КПД %1 %</source>
        <translation>Efficiency %1 %</translation>
    </message>
    <message>
        <source>Перегрев около %1 °C: обмотки до %2 °C при %3 °C вокруг</source>
        <translation>Temperature rise about %1 °C: windings up to %2 °C with %3 °C around</translation>
    </message>
    <message>
        <source> — выше расчетных %1 °C</source>
        <translation> — above the design %1 °C</translation>
    </message>
    <message>
        <source>Падение напряжения от холостого хода до полной нагрузки до %1 %</source>
        <translation>Voltage drop from no load to full load up to %1 %</translation>
    </message>
    <message>
        <source>Под полной нагрузкой напряжение вторичных обмоток падает до нуля</source>
        <translation>At full load the secondaries&apos; voltage drops to nothing</translation>
    </message>
    <message>
        <source>Вторичная %1</source>
        <translation>Secondary %1</translation>
    </message>
    <message>
        <source>Первичная</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>Задайте напряжения, токи и сердечник</source>
        <translation>Enter the voltages, the currents and the core</translation>
    </message>
    <message>
        <source>Толщина намотки %1 мм из %2 мм</source>
        <translation>Winding build %1 mm of %2 mm</translation>
    </message>
    <message>
        <source>Заполнение окна медью с изоляцией %1 %</source>
        <translation>Window fill with enamelled copper %1 %</translation>
    </message>
    <message>
        <source>Масса меди %1 г, с запасом %2 % — %3 г</source>
        <translation>Copper mass %1 g, with a %2 % reserve %3 g</translation>
    </message>
    <message>
        <source>Потери в меди %1 Вт</source>
        <translation>Copper loss %1 W</translation>
    </message>
    <message>
        <source>Индукция в сердечнике %1 Тл</source>
        <translation>Flux density in the core %1 T</translation>
    </message>
    <message>
        <source>Ток холостого хода: для своей стали нет кривой намагничивания</source>
        <translation>Idle current: a steel of one&apos;s own has no magnetisation curve</translation>
    </message>
    <message>
        <source>Схема</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>C, мкФ</source>
        <translation>C, µF</translation>
    </message>
    <message>
        <source>Iн, А</source>
        <translation>I load, A</translation>
    </message>
    <message>
        <source>Uн, В</source>
        <translation>U load, V</translation>
    </message>
    <message>
        <source>Uмин, В</source>
        <translation>U min, V</translation>
    </message>
    <message>
        <source>Пульсации, В</source>
        <translation>Ripple, V</translation>
    </message>
    <message>
        <source>Без нагрузки, В</source>
        <translation>No load, V</translation>
    </message>
    <message>
        <source>I обмотки, А</source>
        <translation>I winding, A</translation>
    </message>
    <message>
        <source>Пик, А</source>
        <translation>Peak, A</translation>
    </message>
    <message>
        <source>Со средней точкой (две полуобмотки)</source>
        <translation>Centre tap (two half-windings)</translation>
    </message>
    <message>
        <source>Однополупериодная</source>
        <translation>Half wave</translation>
    </message>
    <message>
        <source>Мост</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>Вторичные %1 и %2</source>
        <extracomment>The two halves of a centre-tapped winding: rows %1 and %2.</extracomment>
        <translation>Secondaries %1 and %2</translation>
    </message>
    <message>
        <source>выпрямитель не дает напряжения: конденсатор разряжается до нуля</source>
        <translation>the rectifier gives no voltage: the capacitor discharges to zero</translation>
    </message>
    <message>
        <source>провод рассчитан на меньший ток</source>
        <translation>the wire is sized for a smaller current</translation>
    </message>
    <message>
        <source>Для своих выпрямителей намотаны: %1 — наименьшим числом витков, при котором выпрямитель дает заданное напряжение</source>
        <translation>Wound for their rectifiers: %1 — with the fewest turns at which the rectifier gives the voltage asked for</translation>
    </message>
    <message>
        <source>a = %1 мм, b = %2 мм, c = %3 мм, h = %4 мм</source>
        <extracomment>The sizes of an E-I or U core, mm.</extracomment>
        <translation>a = %1 mm, b = %2 mm, c = %3 mm, h = %4 mm</translation>
    </message>
    <message>
        <source>D = %1 мм, d = %2 мм, H = %3 мм</source>
        <extracomment>A toroid&apos;s outer and inner diameters and height, mm.</extracomment>
        <translation>D = %1 mm, d = %2 mm, H = %3 mm</translation>
    </message>
    <message>
        <source>Ток холостого хода %1 мА (%2 % тока первичной под нагрузкой)</source>
        <translation>Idle current %1 mA (%2 % of the primary current under load)</translation>
    </message>
    <message>
        <source>Ток холостого хода %1 мА</source>
        <translation>Idle current %1 mA</translation>
    </message>
    <message>
        <source>, при %1 В — %2 мА (%3 %)</source>
        <translation>, at %1 V — %2 mA (%3 %)</translation>
    </message>
    <message>
        <source>, при %1 В — %2 мА</source>
        <translation>, at %1 V — %2 mA</translation>
    </message>
    <message>
        <source>; потери холостого хода %1 Вт</source>
        <translation>; no-load loss %1 W</translation>
    </message>
    <message>
        <source>; первичная с током холостого хода несет %1 мА, а не %2 мА</source>
        <translation>; with the idle current the primary carries %1 mA, not %2 mA</translation>
    </message>
    <message>
        <source>Uмин при сети −%1 %, В</source>
        <translation>U min at mains −%1 %, V</translation>
    </message>
    <message>
        <source>При сети +%1 % без нагрузки, В</source>
        <translation>Mains +%1 %, no load, V</translation>
    </message>
    <message>
        <source>Конд. на, В</source>
        <translation>Capacitor rated, V</translation>
    </message>
    <message>
        <source>Ток конд., А</source>
        <translation>Capacitor current, A</translation>
    </message>
    <message>
        <source>при пониженной сети конденсатор разряжается до нуля</source>
        <translation>at low mains the capacitor discharges to zero</translation>
    </message>
    <message>
        <source>, толщина %1 мм</source>
        <translation>, build %1 mm</translation>
    </message>
    <message>
        <source>Двуполярный ±U (мост, средняя точка — общий провод)</source>
        <translation>Split ±U (bridge, centre tap to the common rail)</translation>
    </message>
    <message>
        <source>Половины первичной: последовательно (конец 1 — начало 2) на %1 В, параллельно (начала вместе, концы вместе) на %2 В</source>
        <translation>Primary halves: in series (end 1 to start 2) for %1 V, in parallel (starts together, ends together) for %2 V</translation>
    </message>
    <message>
        <source>Отводы первичной, витков от ее начала: %1</source>
        <translation>Primary taps, turns from its start: %1</translation>
    </message>
    <message>
        <source>; на отводе %1 В сердечник в насыщении</source>
        <translation>; on the %1 V tap the core saturates</translation>
    </message>
    <message>
        <source>; на отводе %1 В — %2 Тл, %3 мА</source>
        <translation>; on the %1 V tap %2 T, %3 mA</translation>
    </message>
    <message>
        <source>Первичная %1</source>
        <translation>Primary %1</translation>
    </message>
    <message>
        <source>Первичная 0–%1 В</source>
        <extracomment>The section of a tapped primary from its start to U1, and a tap&apos;s section.</extracomment>
        <translation>Primary 0–%1 V</translation>
    </message>
    <message>
        <source>отвод %1 В</source>
        <translation>tap %1 V</translation>
    </message>
    <message>
        <source>%1 В — %2</source>
        <translation>%1 V — %2</translation>
    </message>
    <message>
        <source>Первичная намотана: %1, провод %2 мм</source>
        <translation>Primary kept: %1, wire %2 mm</translation>
    </message>
    <message>
        <source>%1 виток</source>
        <translation>%1 turn</translation>
    </message>
    <message>
        <source>%1 витка</source>
        <extracomment>Russian says 2, 3 and 4 turns with a form of its own.</extracomment>
        <translation>%1 turns</translation>
    </message>
    <message>
        <source>%1 витков</source>
        <translation>%1 turns</translation>
    </message>
    <message>
        <source>Ср. точка</source>
        <translation>Centre tap</translation>
    </message>
    <message>
        <source>Однополуп.</source>
        <translation>Half wave</translation>
    </message>
    <message>
        <source>±U</source>
        <translation>±U</translation>
    </message>
    <message>
        <source> — рост в %1 раза</source>
        <translation> — %1 times as much</translation>
    </message>
    <message>
        <source>Сердечник ШЛ: a = %1 мм, b = %2 мм, c = %3 мм, h = %4 мм</source>
        <translation>ШЛ core: a = %1 mm, b = %2 mm, c = %3 mm, h = %4 mm</translation>
    </message>
    <message>
        <source>; поверх нее %1 тем же проводом: сеть — на конец добавленной секции, прежний конец — отвод на %2 В</source>
        <translation>; over it %1 of the same wire: the mains to the added section&apos;s end, the old end a tap for %2 V</translation>
    </message>
    <message>
        <source> — провод первичной мал для этой нагрузки: не более %1 ВА при %2 А/мм²</source>
        <translation> — the primary&apos;s wire is too thin for this load: at most %1 VA at %2 A/mm²</translation>
    </message>
    <message>
        <source>уменьшите индукцию</source>
        <translation>lower the flux density</translation>
    </message>
    <message>
        <source>у оставленной первичной слишком мало витков для этой сети</source>
        <translation>the kept primary has too few turns for these mains</translation>
    </message>
    <message>
        <source>добавьте к первичной %1 тем же проводом (отвод на %2 В)</source>
        <translation>add %1 of the same wire to the primary (a tap for %2 V)</translation>
    </message>
    <message>
        <source>Сердечник в насыщении: %1</source>
        <translation>The core is saturated: %1</translation>
    </message>
    <message>
        <source> — при %1 В сердечник уходит в насыщение: %2</source>
        <translation> — at %1 V the core saturates: %2</translation>
    </message>
    <message>
        <source>добавленная секция</source>
        <extracomment>The section wound over a kept primary, in series with it.</extracomment>
        <translation>added section</translation>
    </message>
    <message>
        <source>более 2 × %1</source>
        <extracomment>No capacitor rating is sold for the voltage: more than two of the largest, %1 V.</extracomment>
        <translation>over 2 × %1</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>Equal capacitors in series: their count and each one&apos;s rating.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1: диоды — обратное напряжение %2 В, средний ток %3 А, пиковый %4 А</source>
        <translation>%1: diodes — reverse voltage %2 V, mean current %3 A, peak %4 A</translation>
    </message>
    <message>
        <source>; %1 конденсатора по %2 В последовательно, на каждом — выравнивающий резистор</source>
        <translation>; %1 capacitors of %2 V in series, a balancing resistor across each</translation>
    </message>
    <message>
        <source>; стабилизатор на %1 В рассеивает при повышенной сети до %2 Вт</source>
        <translation>; a %1 V regulator dissipates up to %2 W at high mains</translation>
    </message>
    <message>
        <source>; намотаны бифилярно, двумя проводами в одних слоях: сопротивления половин равны</source>
        <translation>; wound bifilar, two wires side by side in the same layers: the halves&apos; resistances are equal</translation>
    </message>
    <message>
        <source>; тоньше %1 мм провод не берется: %2 — проводом %1 мм, толще, чем нужно по току</source>
        <translation>; no wire thinner than %1 mm is used: %2 of %1 mm wire, thicker than the current needs</translation>
    </message>
    <message>
        <source>Первичная 1 и 2</source>
        <extracomment>Two halves of the primary wound bifilar, in one band of the picture.</extracomment>
        <translation>Primary 1 and 2</translation>
    </message>
    <message>
        <source>%1: выпрямитель больше не дает %2 В, строка оставлена как была</source>
        <translation>%1: the rectifier no longer gives %2 V; the row is left as it was</translation>
    </message>
    <message>
        <source>%1: обмотка пересчитана под новый сердечник: %2 В</source>
        <translation>%1: the winding filled again for the new core: %2 V</translation>
    </message>
    <message>
        <source>%1: обмотка пересчитана под новый расчет: %2 В</source>
        <translation>%1: the winding filled again for the changed design: %2 V</translation>
    </message>
    <message>
        <source>L рассеяния</source>
        <translation>Leakage L</translation>
    </message>
    <message>
        <source>X, Ом</source>
        <translation>X, Ω</translation>
    </message>
    <message>
        <source>uk, %</source>
        <translation>uk, %</translation>
    </message>
    <message>
        <source>мГн</source>
        <translation>mH</translation>
    </message>
    <message>
        <source>мкГн</source>
        <translation>µH</translation>
    </message>
</context>
<context>
    <name>WindingCard</name>
    <message>
        <source>своя</source>
        <translation>of one&apos;s own</translation>
    </message>
    <message>
        <source>Сталь: %1; заполнение сталью %2</source>
        <translation>Steel: %1; stacking factor %2</translation>
    </message>
    <message>
        <source>; зазор в стыках %1 мм</source>
        <translation>; joint gap %1 mm</translation>
    </message>
    <message>
        <source>Каркас на средний стержень: внутри %1 × %2 мм, по высоте окна %3 мм, стенка %4 мм; одна секция, обмотки одна поверх другой</source>
        <translation>Bobbin on the centre leg: %1 × %2 mm inside, %3 mm long (the window&apos;s height), wall %4 mm; one section, the windings one over the other</translation>
    </message>
    <message>
        <source>Два каркаса, по одному на каждый стержень: внутри %1 × %2 мм, по высоте окна %3 мм, стенка %4 мм. Каждая обмотка — две половины поровну, по одной на каждом стержне, в одних и тех же слоях; половины соединяют последовательно так, чтобы их напряжения складывались (у одинаково намотанных и одинаково надетых катушек — концы вместе), и проверяют: без нагрузки ток первичной мал, напряжения вторичных полные</source>
        <translation>Two bobbins, one on each leg: %1 × %2 mm inside, %3 mm long (the window&apos;s height), wall %4 mm. Every winding is two equal halves, one on each leg, in the same layers; the halves are joined in series so that their voltages add (on coils wound and fitted alike: finish to finish), and checked: off load the primary current is small and the secondaries give their whole voltage</translation>
    </message>
    <message>
        <source>Тороид без каркаса: сердечник обмотан изоляцией толщиной %1 мм; свободным для челнока остается отверстие %2 мм</source>
        <translation>Toroid without a bobbin: the core wrapped in insulation %1 mm thick; a hole of %2 mm stays free for the shuttle</translation>
    </message>
    <message>
        <source>вверху</source>
        <translation>top</translation>
    </message>
    <message>
        <source>внизу</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>с %1</source>
        <translation>with %1</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Обмотка</source>
        <translation>Winding</translation>
    </message>
    <message>
        <source>Витков</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Провод, мм (в эмали)</source>
        <translation>Wire, mm (enamelled)</translation>
    </message>
    <message>
        <source>Витков в первом слое</source>
        <translation>Turns in the first layer</translation>
    </message>
    <message>
        <source>Витков в слое</source>
        <translation>Turns per layer</translation>
    </message>
    <message>
        <source>Слоев</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Бумага между слоями, мм</source>
        <translation>Paper between layers, mm</translation>
    </message>
    <message>
        <source>Изоляция после обмотки, мм</source>
        <translation>Insulation after the winding, mm</translation>
    </message>
    <message>
        <source>Конец обмотки</source>
        <translation>Winding ends at</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>To check</translation>
    </message>
    <message>
        <source>Пробная обмотка из %1 витков поверх всех, без нагрузки: ожидается %2 В при сети %3 В; измерено ___ В при сети ___ В</source>
        <translation>Test winding of %1 turns over all the others, off load: %2 V expected at %3 V mains; measured ___ V at ___ V mains</translation>
    </message>
    <message>
        <source>Ток холостого хода при %1 В: ожидается около %2 мА; измерено ___ мА</source>
        <translation>No-load current at %1 V: about %2 mA expected; measured ___ mA</translation>
    </message>
    <message>
        <source>Ток холостого хода при %1 В измерен: ___ мА</source>
        <translation>No-load current at %1 V measured: ___ mA</translation>
    </message>
    <message>
        <source>Изоляция проверена: первичная — вторичные, каждая обмотка — сердечник</source>
        <translation>Insulation tested: primary to secondaries, every winding to the core</translation>
    </message>
    <message>
        <source>Предохранитель в цепи первичной установлен: ___ А</source>
        <translation>Fuse fitted in the primary circuit: ___ A</translation>
    </message>
    <message>
        <source>Карта намотки</source>
        <translation>Winding card</translation>
    </message>
    <message>
        <source>Расчет не сохранен в файл</source>
        <translation>The design is not saved in a file</translation>
    </message>
    <message>
        <source>Файл: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Сердечник и каркас</source>
        <translation>Core and bobbin</translation>
    </message>
    <message>
        <source>Обмоток нет: задайте напряжения, токи и сердечник.</source>
        <translation>No windings: enter the voltages, the currents and the core.</translation>
    </message>
    <message>
        <source>Обмотки в порядке намотки</source>
        <translation>The windings in winding order</translation>
    </message>
    <message>
        <source>Каждая обмотка начинается у верхней щеки каркаса; «Конец обмотки» — у какой щеки она кончается. Выводы — гибким проводом в изоляции, закрепленным на щеке, с подписью.</source>
        <translation>Every winding starts at the bobbin&apos;s upper cheek; “Winding ends at” tells at which cheek it ends. Bring the leads out in flexible insulated wire, fixed at the cheek and labelled.</translation>
    </message>
    <message>
        <source>Карта намотки «%1» не записана: %2.</source>
        <translation>The winding card “%1” was not written: %2.</translation>
    </message>
    <message>
        <source>Изоляция проверена мегаомметром на 500 В: первичная — вторичные и каждая обмотка — сердечник, не меньше %1 МОм; измерено ___ МОм</source>
        <translation>Insulation tested with a 500 V insulation tester: primary to secondaries and every winding to the core, at least %1 MΩ; measured ___ MΩ</translation>
    </message>
    <message>
        <source>Предохранитель в цепи первичной установлен: %1, 5×20</source>
        <translation>Fuse fitted in the primary circuit: %1, 5×20</translation>
    </message>
</context>
<context>
    <name>WindingPicture</name>
    <message>
        <source>Окно сердечника с обмотками в разрезе</source>
        <translation>Cross-section of the core window with the windings</translation>
    </message>
    <message>
        <source>Окно сердечника в разрезе, в масштабе: каркас, обмотки и свободное место; то, что не умещается, показано красным</source>
        <translation>The core window in cross-section, to scale: the bobbin, the windings and the free room; what does not fit is shown in red</translation>
    </message>
    <message>
        <source>отверстие Ø %1 мм</source>
        <translation>hole Ø %1 mm</translation>
    </message>
</context>
<context>
    <name>WindingSheetWindow</name>
    <message>
        <source>Изоляция провода:</source>
        <translation>Wire insulation:</translation>
    </message>
    <message>
        <source>Класс эмалевой изоляции провода: класс 2 — обычная для сетевых обмоток толстая эмаль (ПЭТВ-2)</source>
        <translation>Enamel grade of the wire: grade 2 is the thicker enamel usual for mains windings</translation>
    </message>
    <message>
        <source>Стенка каркаса tb, мм:</source>
        <translation>Bobbin wall tb, mm:</translation>
    </message>
    <message>
        <source>Зазор до сердечника cl, мм:</source>
        <translation>Clearance to core cl, mm:</translation>
    </message>
    <message>
        <source>Зазор между наружной обмоткой и сердечником, мм</source>
        <translation>Clearance between the outer winding and the core, mm</translation>
    </message>
    <message>
        <source>Изоляция между обмотками ti, мм:</source>
        <translation>Insulation between windings ti, mm:</translation>
    </message>
    <message>
        <source>Толщина изоляции поверх каждой обмотки, мм</source>
        <translation>Thickness of the insulation over each winding, mm</translation>
    </message>
    <message>
        <source>Коэффициент укладки k:</source>
        <translation>Laying factor k:</translation>
    </message>
    <message>
        <source>Во сколько раз виток занимает больше места, чем провод: 1,05 — аккуратная рядовая намотка, 1,15 и больше — неровная</source>
        <translation>How much more room a turn takes than its wire: 1.05 for neat layer winding, 1.15 and more for uneven winding</translation>
    </message>
    <message>
        <source>Температура обмоток T, °C:</source>
        <translation>Winding temperature T, °C:</translation>
    </message>
    <message>
        <source>Температура обмоток, при которой считается сопротивление провода, °C</source>
        <translation>Winding temperature at which the wire resistance is computed, °C</translation>
    </message>
    <message>
        <source>класс 1</source>
        <translation>grade 1</translation>
    </message>
    <message>
        <source>класс 2</source>
        <translation>grade 2</translation>
    </message>
    <message>
        <source>Намотка</source>
        <translation>Winding Sheet</translation>
    </message>
    <message>
        <source>Обмотки: провод, укладка, медь и потери</source>
        <translation>Windings: wire, layers, copper and losses</translation>
    </message>
    <message>
        <source>Одна строка на обмотку: первичная, затем вторичные по порядку</source>
        <translation>One row per winding: the primary, then the secondaries in order</translation>
    </message>
    <message>
        <source>Толщина стенки и щечек каркаса катушки, мм; на тороиде — изоляции, намотанной на сердечник</source>
        <translation>Thickness of the bobbin&apos;s wall and flanges, mm; on a toroid, of the insulation wrapped on the core</translation>
    </message>
    <message>
        <source>Заполнение сталью kst:</source>
        <translation>Stacking factor kst:</translation>
    </message>
    <message>
        <source>Какая часть толщины набора — сталь, а не изоляция между пластинами: 0,95 для пластин 0,35–0,5 мм</source>
        <translation>The part of the stack that is steel, not insulation between the plates: 0.95 for plates of 0.35–0.5 mm</translation>
    </message>
    <message>
        <source>Сталь сердечника:</source>
        <translation>Core steel:</translation>
    </message>
    <message>
        <source>Воздух вокруг Ta, °C:</source>
        <translation>Surrounding air Ta, °C:</translation>
    </message>
    <message>
        <source>Температура воздуха вокруг трансформатора, °C</source>
        <translation>Temperature of the air around the transformer, °C</translation>
    </message>
    <message>
        <source>Теплоотдача α, Вт/(м²·К):</source>
        <translation>Heat transfer α, W/(m²·K):</translation>
    </message>
    <message>
        <source>Сколько ватт отдает квадратный метр поверхности на градус перегрева: около 10 в спокойном воздухе</source>
        <translation>Watts a square metre of surface gives off per degree of temperature rise: about 10 in still air</translation>
    </message>
    <message>
        <source>Отверстие для челнока, мм:</source>
        <translation>Hole for the shuttle, mm:</translation>
    </message>
    <message>
        <source>Сколько отверстия тора должно остаться свободным, чтобы прошел челнок, мм</source>
        <translation>How much of the toroid&apos;s hole must stay free for the shuttle to pass, mm</translation>
    </message>
    <message>
        <source>Витки вторичных с учетом падения напряжения</source>
        <translation>Secondary turns allowing for the voltage drop</translation>
    </message>
    <message>
        <source>Намотать вторичные обмотки с числом витков, которое дает их напряжение под полной нагрузкой, а не без нагрузки</source>
        <translation>Wind the secondaries with the turns that give their voltage at full load, not off load</translation>
    </message>
    <message>
        <source>Своя</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>Потери своей стали, Вт/кг</source>
        <translation>Loss of your own steel, W/kg</translation>
    </message>
    <message>
        <source>Удельные потери стали при 1,5 Тл и 50 Гц, Вт/кг; у стали из списка — ее наибольшие</source>
        <translation>Specific loss of the steel at 1.5 T and 50 Hz, W/kg; for a steel of the list, its greatest</translation>
    </message>
    <message>
        <source>Зазор в стыках, мм:</source>
        <translation>Joint gap, mm:</translation>
    </message>
    <message>
        <source>Воздушный зазор, которому равны стыки пластин или половин ленточного сердечника, мм: 0,01–0,03 у плотно собранного сердечника. Он добавляет ток намагничивания; измеренный ток холостого хода позволяет его уточнить</source>
        <translation>The air gap that the joints between the plates or the halves of a tape-wound core amount to, mm: 0.01–0.03 in a tightly assembled core. It adds to the magnetising current; a measured idle current lets you correct it</translation>
    </message>
    <message>
        <source>Выпрямители: напряжение, пульсации и ток обмотки</source>
        <translation>Rectifiers: voltage, ripple and winding current</translation>
    </message>
    <message>
        <source>Одна строка на обмотку, которая питает выпрямитель; красным — ток больше, чем рассчитан провод, или выпрямитель, который не дает напряжения</source>
        <translation>A row for each winding that feeds a rectifier; in red a current above what the wire is sized for, or a rectifier that gives no voltage</translation>
    </message>
    <message>
        <source>&amp;Выпрямитель…</source>
        <translation>&amp;Rectifier…</translation>
    </message>
    <message>
        <source>Выпрямитель</source>
        <translation>Rectifier</translation>
    </message>
    <message>
        <source>Выпрямитель с конденсатором, который питает вторичная обмотка: напряжение и ток обмотки для нужного постоянного напряжения</source>
        <translation>A rectifier with a capacitor fed by a secondary: the winding&apos;s voltage and current for the DC voltage wanted</translation>
    </message>
    <message>
        <source>Электротехническая сталь: H105-30 и M-6 — текстурованная лента ленточных П-образных и тороидальных сердечников, M…-…A — пластины по EN 10106, где число в названии — наибольшие потери при 1,5 Тл и 50 Гц, Вт/кг, умноженные на 100</source>
        <translation>Electrical steel: H105-30 and M-6 are the grain-oriented strip of tape-wound U cores and toroids, M…-…A the laminations of EN 10106, where the number in the name is 100 × the greatest loss at 1.5 T and 50 Hz, W/kg</translation>
    </message>
    <message>
        <source>Изоляция между слоями, мм:</source>
        <translation>Insulation between layers, mm:</translation>
    </message>
    <message>
        <source>Толщина бумаги или пленки, проложенной между слоями каждой обмотки, мм: обмотка из L слоев становится толще на (L − 1) таких прокладок. 0 — без прокладок</source>
        <translation>The thickness of the paper or film laid between the layers of every winding, mm: a winding of L layers grows by (L − 1) such sheets. 0: none</translation>
    </message>
    <message>
        <source>Первичная уже намотана</source>
        <translation>Primary already wound</translation>
    </message>
    <message>
        <source>Первичная обмотка разобранного трансформатора остается на сердечнике: лист считает с ее витками и проводом, вторичные наматываются поверх</source>
        <translation>The primary of a salvaged transformer stays on the core: the sheet works with its turns and wire, and the secondaries are wound over it</translation>
    </message>
    <message>
        <source>Витков первичной:</source>
        <translation>Primary turns:</translation>
    </message>
    <message>
        <source>Сколько витков у оставленной первичной: сосчитанные при разборке или по пробной обмотке</source>
        <translation>The turns of the kept primary: counted while unwinding, or from a test winding</translation>
    </message>
    <message>
        <source>Провод первичной, мм:</source>
        <translation>Primary wire, mm:</translation>
    </message>
    <message>
        <source>Диаметр провода первичной без изоляции, мм: микрометром, после того как эмаль обожжена</source>
        <translation>The bare diameter of the primary&apos;s wire, mm: with a micrometer, after burning the enamel off</translation>
    </message>
    <message>
        <source>Толщина первичной, мм:</source>
        <translation>Primary build, mm:</translation>
    </message>
    <message>
        <source>Измеренная толщина первичной вместе с ее изоляцией, мм; 0 — рассчитать по виткам и проводу, как укладывается обмотка</source>
        <translation>The measured radial build of the primary with its insulation, mm; 0: work it out from the turns and the wire, as a winding is laid</translation>
    </message>
    <message>
        <source>Пробная обмотка, витков:</source>
        <translation>Test winding, turns:</translation>
    </message>
    <message>
        <source>Сколько витков пробной обмотки намотано поверх первичной</source>
        <translation>How many turns of test winding are wound over the primary</translation>
    </message>
    <message>
        <source>ее напряжение, В:</source>
        <translation>its voltage, V:</translation>
    </message>
    <message>
        <source>Напряжение, измеренное на пробной обмотке, когда первичная включена на U1, В</source>
        <translation>The voltage measured across the test winding with the primary on U1, V</translation>
    </message>
    <message>
        <source>Витков первичной — пробная обмотка × U1 ÷ ее напряжение, до целого</source>
        <translation>Primary turns = test turns × U1 ÷ their voltage, to a whole number</translation>
    </message>
    <message>
        <source>&amp;Посчитать</source>
        <translation>&amp;Count</translation>
    </message>
    <message>
        <source>Посчитать витки первичной по пробной обмотке</source>
        <translation>Count the primary&apos;s turns from the test winding</translation>
    </message>
    <message>
        <source>по пробной обмотке не выходит от %1 до %2 витков</source>
        <translation>the test winding gives no count from %1 to %2 turns</translation>
    </message>
    <message>
        <source>Первичная:</source>
        <translation>Primary:</translation>
    </message>
    <message>
        <source>Одна обмотка; две равные половины — последовательно на U1 или параллельно на U1/2; или с отводами для сетей с большим напряжением</source>
        <translation>One winding; two equal halves, in series for U1 or in parallel for U1/2; or with taps for mains of higher voltages</translation>
    </message>
    <message>
        <source>Отвод 1, В:</source>
        <translation>Tap 1, V:</translation>
    </message>
    <message>
        <source>Напряжение сети для первого отвода, выше U1, В; 0 — без отвода</source>
        <translation>The mains voltage of the first tap, above U1, V; 0: no tap</translation>
    </message>
    <message>
        <source>Отвод 2, В:</source>
        <translation>Tap 2, V:</translation>
    </message>
    <message>
        <source>Напряжение сети для второго отвода, выше первого, В; 0 — без отвода</source>
        <translation>The mains voltage of the second tap, above the first, V; 0: no tap</translation>
    </message>
    <message>
        <source>Отвод 3, В:</source>
        <translation>Tap 3, V:</translation>
    </message>
    <message>
        <source>Напряжение сети для третьего отвода, выше второго, В; 0 — без отвода</source>
        <translation>The mains voltage of the third tap, above the second, V; 0: no tap</translation>
    </message>
    <message>
        <source>Одна обмотка</source>
        <translation>One winding</translation>
    </message>
    <message>
        <source>Две половины (2 × U1/2)</source>
        <translation>Two halves (2 × U1/2)</translation>
    </message>
    <message>
        <source>С отводами</source>
        <translation>With taps</translation>
    </message>
    <message>
        <source>по пробной обмотке: %1</source>
        <translation>from the test winding: %1</translation>
    </message>
    <message>
        <source>Добавлено витков:</source>
        <translation>Turns added:</translation>
    </message>
    <message>
        <source>Витки, намотанные поверх оставленной первичной тем же проводом и соединенные с ней последовательно: сеть подключают к концу добавленной секции. 0 — без добавленной секции</source>
        <translation>Turns wound over the kept primary with the same wire and joined to it in series: the mains goes to the added section&apos;s end. 0: no added section</translation>
    </message>
    <message>
        <source>Намотать поверх первичной столько витков тем же проводом, сколько нужно, чтобы при повышенной сети сердечник не уходил в насыщение</source>
        <translation>Wind over the primary as many turns of the same wire as keep the core out of saturation at high mains</translation>
    </message>
    <message>
        <source>Добавить &amp;секцию</source>
        <translation>Add &amp;section</translation>
    </message>
    <message>
        <source>Наименьший диаметр провода, мм:</source>
        <translation>Smallest wire diameter, mm:</translation>
    </message>
    <message>
        <source>Тоньше этого провод не берется, даже если току хватило бы и более тонкого: тонкий провод рвется при намотке, мм без изоляции</source>
        <translation>No wire thinner than this is used, even where a thinner one would carry the current: thin wire breaks while it is wound; mm bare</translation>
    </message>
    <message>
        <source>Намотать бифилярно</source>
        <translation>Wind bifilar</translation>
    </message>
    <message>
        <source>Обе половины наматываются рядом, двумя проводами в одних слоях: их витки одной длины и сопротивления равны, и параллельно они делят ток поровну. Без отметки вторая половина наматывается поверх первой</source>
        <translation>Both halves are wound side by side, two wires in the same layers: their turns are as long and their resistances equal, so in parallel they share the current evenly. Unticked, the second half is wound over the first</translation>
    </message>
    <message>
        <source>сеть при опыте, В:</source>
        <translation>mains at the test, V:</translation>
    </message>
    <message>
        <source>Напряжение сети, измеренное вместе с напряжением пробной обмотки, В: сначала U1 главного окна</source>
        <translation>The mains voltage read together with the test winding&apos;s voltage, V: the main window&apos;s U1 until you read another</translation>
    </message>
    <message>
        <source>Провод и укладка</source>
        <translation>Wire and laying</translation>
    </message>
    <message>
        <source>Изоляция</source>
        <translation>Insulation</translation>
    </message>
    <message>
        <source>Сталь и сердечник</source>
        <translation>Steel and core</translation>
    </message>
    <message>
        <source>Первичная</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>Вторичные под нагрузкой</source>
        <translation>Secondaries under load</translation>
    </message>
    <message>
        <source>Напряжения вторичных без нагрузки и под полной нагрузкой и витки, которые дают заданное напряжение под нагрузкой</source>
        <translation>The secondaries&apos; voltages off load and at full load, and the turns that give the voltage asked for under load</translation>
    </message>
    <message>
        <source>&amp;Карта намотки…</source>
        <translation>Winding &amp;Card…</translation>
    </message>
    <message>
        <source>Одна страница к станку: сердечник, каркас, обмотки в порядке намотки и что проверить</source>
        <translation>One page for the bench: the core, the bobbin, the windings in winding order and what to check</translation>
    </message>
    <message>
        <source>Прокрутить влево</source>
        <translation>Scroll Left</translation>
    </message>
    <message>
        <source>Прокрутить вправо</source>
        <translation>Scroll Right</translation>
    </message>
    <message>
        <source>Безопасность</source>
        <translation>Safety</translation>
    </message>
    <message>
        <source>Класс нагревостойкости изоляции:</source>
        <translation>Insulation thermal class:</translation>
    </message>
    <message>
        <source>Класс изоляции обмоток по нагревостойкости: по нему IEC 61558 ограничивает температуру обмоток при проверке нагрева. Эмаль ПЭТВ-2 — класс B</source>
        <translation>The thermal class of the windings’ insulation: IEC 61558 limits the winding temperature in the heating test by it. Grade 2 polyesterimide enamel is class B</translation>
    </message>
    <message>
        <source>Каркас:</source>
        <translation>Bobbin:</translation>
    </message>
    <message>
        <source>Одна секция — обмотки одна поверх другой; две секции — первичная и вторичные рядом, каждая в своей половине высоты окна, между ними перегородка</source>
        <translation>One section: the windings one over the other; two sections: the primary and the secondaries side by side, each in its half of the window’s height, a partition between them</translation>
    </message>
    <message>
        <source>Изоляция первичной от вторичных, мм:</source>
        <translation>Primary to secondaries insulation, mm:</translation>
    </message>
    <message>
        <source>Толщина всей изоляции между первичной и вторичными, всех ее слоев, мм; пока не задана — как изоляция между обмотками</source>
        <translation>The thickness of all the insulation between primary and secondaries, all its layers, mm; until set, that between windings</translation>
    </message>
    <message>
        <source>Перегородка, мм:</source>
        <translation>Partition, mm:</translation>
    </message>
    <message>
        <source>Толщина перегородки двухсекционного каркаса, мм: литая перегородка от 1 мм — усиленная изоляция</source>
        <translation>The thickness of a two-section bobbin’s partition, mm: a moulded partition of 1 mm or more is reinforced insulation</translation>
    </message>
    <message>
        <source>Слоев ленты:</source>
        <translation>Layers of tape:</translation>
    </message>
    <message>
        <source>Из скольких слоев ленты эта изоляция: для усиленной — не меньше 3 слоев, вместе не тоньше 0,3 мм, или 1 мм сплошной</source>
        <translation>How many layers of tape this insulation is: reinforced needs at least 3 layers, together at least 0.3 mm, or 1 mm of solid insulation</translation>
    </message>
    <message>
        <source>Краевая лента, мм:</source>
        <translation>Margin tape, mm:</translation>
    </message>
    <message>
        <source>Ширина краевой ленты у каждой щечки, мм: слои каждой обмотки не доходят до щечек на столько, и путь утечки между обмотками удлиняется</source>
        <translation>The width of the margin tape at each cheek, mm: every winding’s layers stop this short of the cheeks, and the creepage between windings grows</translation>
    </message>
    <message>
        <source>Экран между первичной и вторичными</source>
        <translation>Screen between primary and secondaries</translation>
    </message>
    <message>
        <source>Медная фольга между первичной и вторичными, с изоляцией первичной с каждой стороны; ее вывод соединяют с защитным заземлением</source>
        <translation>Copper foil between primary and secondaries, with the primary’s insulation on each side; its lead goes to protective earth</translation>
    </message>
    <message>
        <source>Толщина экрана, мм:</source>
        <translation>Screen thickness, mm:</translation>
    </message>
    <message>
        <source>Толщина медной фольги экрана, мм</source>
        <translation>The thickness of the screen’s copper foil, mm</translation>
    </message>
    <message>
        <source>Одна секция</source>
        <translation>One section</translation>
    </message>
    <message>
        <source>Две секции</source>
        <translation>Two sections</translation>
    </message>
    <message>
        <source>Бросок при плавном пуске, × I1:</source>
        <translation>Soft-start surge, × I1:</translation>
    </message>
    <message>
        <source>Какой бросок тока при включении допускает резистор плавного пуска, в токах первичной I1: по нему выбирается сопротивление резистора</source>
        <translation>The surge at switch-on the soft start’s resistor allows, in primary currents I1: the resistance is chosen by it</translation>
    </message>
</context>
<context>
    <name>WindingTableModel</name>
    <message>
        <source>Двойной щелчок или просто начните печатать — дать обмотке свое имя, например «Накал»</source>
        <translation>Double-click or just start typing to give the winding a name of its own, such as “Heater”</translation>
    </message>
</context>
</TS>
