<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>QtAbout</name>
    <message>
        <source>About</source>
        <extracomment>Windows&apos; own title for such a window, which may name the program (Velmora7), as in &quot;About Velmora7&quot;.</extracomment>
        <translation>À propos de Velmora7</translation>
    </message>
    <message>
        <source>The Velmora7 authors</source>
        <translation>Les auteurs de Velmora7</translation>
    </message>
    <message>
        <source>How the Velmora7 scenes are made</source>
        <translation>Comment sont créées les scènes de Velmora7</translation>
    </message>
    <message>
        <source>&quot;Only that day dawns to which we are awake.&quot;</source>
        <extracomment>Henry David Thoreau, Walden, &quot;Conclusion&quot;: a published translation where there is one, in the language&apos;s own quotation marks.</extracomment>
        <translation>«&#xa0;Seul point le jour auquel nous sommes éveillés.&#xa0;»</translation>
    </message>
    <message>
        <source>(Henry David Thoreau)</source>
        <extracomment>The author of the quotation as the language&apos;s readers know him, and the translator when the quotation is a published translation.</extracomment>
        <translation>(Henry David Thoreau, trad. Louis Fabulet)</translation>
    </message>
    <message>
        <source>Based on &lt;a href=&quot;%1&quot;&gt;Aurora shader&lt;/a&gt;, &lt;a href=&quot;%2&quot;&gt;Dawn shader&lt;/a&gt; and &lt;a href=&quot;%3&quot;&gt;Sunset shader&lt;/a&gt;</source>
        <extracomment>One line. Keep the three &lt;a href=&quot;%1&quot;&gt;...&lt;/a&gt; links, each around the words naming one shader (%1 Aurora, %2 Dawn, %3 Sunset, names as in the Scene context, quoted the language&apos;s way).</extracomment>
        <translation>Basé sur les shaders &lt;a href=&quot;%1&quot;&gt;«&#xa0;Aurore boréale&#xa0;»&lt;/a&gt;, &lt;a href=&quot;%2&quot;&gt;«&#xa0;Aube&#xa0;»&lt;/a&gt; et &lt;a href=&quot;%3&quot;&gt;«&#xa0;Coucher de soleil&#xa0;»&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>QtSettings</name>
    <message>
        <source>Built on %1</source>
        <translation>Compilé le %1</translation>
    </message>
    <message>
        <source>Built today, %1</source>
        <translation>Compilé aujourd’hui, %1</translation>
    </message>
    <message>
        <source>Built yesterday, %1</source>
        <translation>Compilé hier, %1</translation>
    </message>
    <message>
        <source>Recommended tune</source>
        <translation>Musique recommandée</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Running on </source>
        <extracomment>Followed by the system&apos;s name, as in &quot;Debian GNU/Linux 12 (bookworm)&quot;, then by &quot; using %n threads.&quot;: the three read as one sentence.</extracomment>
        <translation>Fonctionne sous </translation>
    </message>
    <message>
        <source>Mode:</source>
        <extracomment>Label of the choice of scene.</extracomment>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message numerus="yes">
        <source>Built on %1, %n days ago</source>
        <translation>
            <numerusform>Compilé le %1, il y a %n jour</numerusform>
            <numerusform>Compilé le %1, il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> using %n threads.</source>
        <extracomment>Follows &quot;Running on &quot; and the system&apos;s name; %n is the count of threads.</extracomment>
        <translation>
            <numerusform> avec %n thread.</numerusform>
            <numerusform> avec %n threads.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Aurora</source>
        <translation>Aurore boréale</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Aube</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher de soleil</translation>
    </message>
</context>
</TS>
