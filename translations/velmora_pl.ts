<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>QtAbout</name>
    <message>
        <source>About</source>
        <extracomment>Windows&apos; own title for such a window, which may name the program (Velmora7), as in &quot;About Velmora7&quot;.</extracomment>
        <translation>Informacje o programie Velmora7</translation>
    </message>
    <message>
        <source>The Velmora7 authors</source>
        <translation>Autorzy programu Velmora7</translation>
    </message>
    <message>
        <source>How the Velmora7 scenes are made</source>
        <translation>Jak powstają sceny programu Velmora7</translation>
    </message>
    <message>
        <source>Based on &lt;a href=&quot;%1&quot;&gt;Aurora shader&lt;/a&gt;, &lt;a href=&quot;%2&quot;&gt;Dawn shader&lt;/a&gt; and &lt;a href=&quot;%3&quot;&gt;Sunset shader&lt;/a&gt;</source>
        <extracomment>One line. Keep the three &lt;a href=&quot;%1&quot;&gt;...&lt;/a&gt; links, each around the words naming one shader (%1 Aurora, %2 Dawn, %3 Sunset, names as in the Scene context, quoted the language&apos;s way).</extracomment>
        <translation>Na podstawie modułów cieniujących &lt;a href=&quot;%1&quot;&gt;„Zorza polarna”&lt;/a&gt;, &lt;a href=&quot;%2&quot;&gt;„Świt”&lt;/a&gt; i &lt;a href=&quot;%3&quot;&gt;„Zachód słońca”&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&quot;Only that day dawns to which we are awake.&quot;</source>
        <extracomment>Henry David Thoreau, Walden, &quot;Conclusion&quot;: a published translation where there is one, in the language&apos;s own quotation marks.</extracomment>
        <translation>„Świta tylko ten dzień, dla którego jesteśmy przebudzeni.”</translation>
    </message>
    <message>
        <source>(Henry David Thoreau)</source>
        <extracomment>The author of the quotation as the language&apos;s readers know him, and the translator when the quotation is a published translation.</extracomment>
        <translation>(Henry David Thoreau)</translation>
    </message>
</context>
<context>
    <name>QtSettings</name>
    <message>
        <source>Built on %1</source>
        <translation>Data kompilacji: %1</translation>
    </message>
    <message>
        <source>Built today, %1</source>
        <translation>Data kompilacji: %1 (dzisiaj)</translation>
    </message>
    <message>
        <source>Built yesterday, %1</source>
        <translation>Data kompilacji: %1 (wczoraj)</translation>
    </message>
    <message numerus="yes">
        <source>Built on %1, %n days ago</source>
        <translation>
            <numerusform>Data kompilacji: %1 (%n dzień temu)</numerusform>
            <numerusform>Data kompilacji: %1 (%n dni temu)</numerusform>
            <numerusform>Data kompilacji: %1 (%n dni temu)</numerusform>
        </translation>
    </message>
    <message>
        <source>Recommended tune</source>
        <translation>Polecana muzyka</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Running on </source>
        <extracomment>Followed by the system&apos;s name, as in &quot;Debian GNU/Linux 12 (bookworm)&quot;, then by &quot; using %n threads.&quot;: the three read as one sentence.</extracomment>
        <translation>Działa w systemie </translation>
    </message>
    <message numerus="yes">
        <source> using %n threads.</source>
        <extracomment>Follows &quot;Running on &quot; and the system&apos;s name; %n is the count of threads.</extracomment>
        <translation>
            <numerusform> i używa %n wątku.</numerusform>
            <numerusform> i używa %n wątków.</numerusform>
            <numerusform> i używa %n wątków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Mode:</source>
        <extracomment>Label of the choice of scene.</extracomment>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informacje...</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Aurora</source>
        <translation>Zorza polarna</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Świt</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Zachód słońca</translation>
    </message>
</context>
</TS>
