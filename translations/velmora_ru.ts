<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>QtAbout</name>
    <message>
        <source>About</source>
        <extracomment>Windows&apos; own title for such a window, which may name the program (Velmora7), as in &quot;About Velmora7&quot;.</extracomment>
        <translation>О программе Velmora7</translation>
    </message>
    <message>
        <source>The Velmora7 authors</source>
        <translation>Авторы Velmora7</translation>
    </message>
    <message>
        <source>How the Velmora7 scenes are made</source>
        <translation>Как создаются сцены Velmora7</translation>
    </message>
    <message>
        <source>Based on &lt;a href=&quot;%1&quot;&gt;Aurora shader&lt;/a&gt;, &lt;a href=&quot;%2&quot;&gt;Dawn shader&lt;/a&gt; and &lt;a href=&quot;%3&quot;&gt;Sunset shader&lt;/a&gt;</source>
        <extracomment>One line. Keep the three &lt;a href=&quot;%1&quot;&gt;...&lt;/a&gt; links, each around the words naming one shader (%1 Aurora, %2 Dawn, %3 Sunset, names as in the Scene context, quoted the language&apos;s way).</extracomment>
        <translation>Основано на шейдерах &lt;a href=&quot;%1&quot;&gt;«Северное сияние»&lt;/a&gt;, &lt;a href=&quot;%2&quot;&gt;«Рассвет»&lt;/a&gt; и &lt;a href=&quot;%3&quot;&gt;«Закат»&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&quot;Only that day dawns to which we are awake.&quot;</source>
        <extracomment>Henry David Thoreau, Walden, &quot;Conclusion&quot;: a published translation where there is one, in the language&apos;s own quotation marks.</extracomment>
        <translation>«Рассветает лишь тот день, к которому мы пробудились».</translation>
    </message>
    <message>
        <source>(Henry David Thoreau)</source>
        <extracomment>The author of the quotation as the language&apos;s readers know him, and the translator when the quotation is a published translation.</extracomment>
        <translation>(Генри Дэвид Торо)</translation>
    </message>
</context>
<context>
    <name>QtSettings</name>
    <message>
        <source>Built on %1</source>
        <translation>Дата сборки: %1</translation>
    </message>
    <message>
        <source>Built today, %1</source>
        <translation>Дата сборки: %1 (сегодня)</translation>
    </message>
    <message>
        <source>Built yesterday, %1</source>
        <translation>Дата сборки: %1 (вчера)</translation>
    </message>
    <message numerus="yes">
        <source>Built on %1, %n days ago</source>
        <translation>
            <numerusform>Дата сборки: %1 (%n день назад)</numerusform>
            <numerusform>Дата сборки: %1 (%n дня назад)</numerusform>
            <numerusform>Дата сборки: %1 (%n дней назад)</numerusform>
        </translation>
    </message>
    <message>
        <source>Recommended tune</source>
        <translation>Рекомендуемая музыка</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Running on </source>
        <extracomment>Followed by the system&apos;s name, as in &quot;Debian GNU/Linux 12 (bookworm)&quot;, then by &quot; using %n threads.&quot;: the three read as one sentence.</extracomment>
        <translation>Работает под управлением </translation>
    </message>
    <message numerus="yes">
        <source> using %n threads.</source>
        <extracomment>Follows &quot;Running on &quot; and the system&apos;s name; %n is the count of threads.</extracomment>
        <translation>
            <numerusform>, используется %n поток.</numerusform>
            <numerusform>, используются %n потока.</numerusform>
            <numerusform>, используется %n потоков.</numerusform>
        </translation>
    </message>
    <message>
        <source>Mode:</source>
        <extracomment>Label of the choice of scene.</extracomment>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Aurora</source>
        <translation>Северное сияние</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Рассвет</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Закат</translation>
    </message>
</context>
</TS>
