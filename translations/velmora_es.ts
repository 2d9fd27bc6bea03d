<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>QtAbout</name>
    <message>
        <source>About</source>
        <extracomment>Windows&apos; own title for such a window, which may name the program (Velmora7), as in &quot;About Velmora7&quot;.</extracomment>
        <translation>Acerca de Velmora7</translation>
    </message>
    <message>
        <source>The Velmora7 authors</source>
        <translation>Los autores de Velmora7</translation>
    </message>
    <message>
        <source>How the Velmora7 scenes are made</source>
        <translation>Cómo se crean las escenas de Velmora7</translation>
    </message>
    <message>
        <source>&quot;Only that day dawns to which we are awake.&quot;</source>
        <extracomment>Henry David Thoreau, Walden, &quot;Conclusion&quot;: a published translation where there is one, in the language&apos;s own quotation marks.</extracomment>
        <translation>«Solo amanece el día para el que estamos despiertos».</translation>
    </message>
    <message>
        <source>(Henry David Thoreau)</source>
        <extracomment>The author of the quotation as the language&apos;s readers know him, and the translator when the quotation is a published translation.</extracomment>
        <translation>(Henry David Thoreau)</translation>
    </message>
    <message>
        <source>Based on &lt;a href=&quot;%1&quot;&gt;Aurora shader&lt;/a&gt;, &lt;a href=&quot;%2&quot;&gt;Dawn shader&lt;/a&gt; and &lt;a href=&quot;%3&quot;&gt;Sunset shader&lt;/a&gt;</source>
        <extracomment>One line. Keep the three &lt;a href=&quot;%1&quot;&gt;...&lt;/a&gt; links, each around the words naming one shader (%1 Aurora, %2 Dawn, %3 Sunset, names as in the Scene context, quoted the language&apos;s way).</extracomment>
        <translation>Basado en los sombreadores &lt;a href=&quot;%1&quot;&gt;«Aurora boreal»&lt;/a&gt;, &lt;a href=&quot;%2&quot;&gt;«Amanecer»&lt;/a&gt; y &lt;a href=&quot;%3&quot;&gt;«Puesta de sol»&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>QtSettings</name>
    <message>
        <source>Built on %1</source>
        <translation>Compilado el %1</translation>
    </message>
    <message>
        <source>Built today, %1</source>
        <translation>Compilado hoy, %1</translation>
    </message>
    <message>
        <source>Built yesterday, %1</source>
        <translation>Compilado ayer, %1</translation>
    </message>
    <message>
        <source>Recommended tune</source>
        <translation>Música recomendada</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Running on </source>
        <extracomment>Followed by the system&apos;s name, as in &quot;Debian GNU/Linux 12 (bookworm)&quot;, then by &quot; using %n threads.&quot;: the three read as one sentence.</extracomment>
        <translation>Se ejecuta en </translation>
    </message>
    <message>
        <source>Mode:</source>
        <extracomment>Label of the choice of scene.</extracomment>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message numerus="yes">
        <source>Built on %1, %n days ago</source>
        <translation>
            <numerusform>Compilado el %1, hace %n día</numerusform>
            <numerusform>Compilado el %1, hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> using %n threads.</source>
        <extracomment>Follows &quot;Running on &quot; and the system&apos;s name; %n is the count of threads.</extracomment>
        <translation>
            <numerusform> con %n subproceso.</numerusform>
            <numerusform> con %n subprocesos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Aurora</source>
        <translation>Aurora boreal</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Amanecer</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Puesta de sol</translation>
    </message>
</context>
</TS>
