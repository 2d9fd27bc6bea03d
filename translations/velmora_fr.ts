<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>QtAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <source>Based on Aurora shader</source>
        <extracomment>First of three links on one line, read as one sentence: &quot;Based on Aurora shader&quot;, &quot;, Dawn shader&quot;, &quot;and Sunset shader&quot;. The scene names are those of the Scene context.</extracomment>
        <translation>Basé sur les shaders Aurore boréale</translation>
    </message>
    <message>
        <source>, Dawn shader</source>
        <extracomment>Second of the three links, after &quot;Based on Aurora shader&quot;.</extracomment>
        <translation>, Aube</translation>
    </message>
    <message>
        <source>and Sunset shader</source>
        <extracomment>Last of the three links, after &quot;, Dawn shader&quot;.</extracomment>
        <translation>et Coucher de soleil</translation>
    </message>
    <message>
        <source>&quot;Only that day dawns to which we are awake.&quot;</source>
        <extracomment>Henry David Thoreau, Walden, &quot;Conclusion&quot;: a published translation where there is one, in the language&apos;s own quotation marks.</extracomment>
        <translation>«&#xa0;Seul point le jour auquel nous sommes éveillés.&#xa0;»</translation>
    </message>
    <message>
        <source>(Henry David Thoreau)</source>
        <extracomment>The author of the quotation: keep the name as it is.</extracomment>
        <translation>(Henry David Thoreau)</translation>
    </message>
</context>
<context>
    <name>QtSettings</name>
    <message>
        <source>dddd, d MMMM yyyy</source>
        <extracomment>The build date&apos;s format (QDate::toString): dddd the day&apos;s name, d the day, MMMM the month&apos;s name, yyyy the year; &apos;quoted&apos; text is kept.</extracomment>
        <translation>dddd d MMMM yyyy</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Compilé le %1</translation>
    </message>
    <message>
        <source>Built today, %1</source>
        <translation>Compilé aujourd&apos;hui, %1</translation>
    </message>
    <message>
        <source>Built yesterday, %1</source>
        <translation>Compilé hier, %1</translation>
    </message>
    <message>
        <source>Built on %1, %2 days ago</source>
        <translation>Compilé le %1, il y a %2 jours</translation>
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
        <extracomment>Followed by the system&apos;s name, as in &quot;Debian GNU/Linux 12 (bookworm)&quot;, then by &quot; using %1 threads.&quot;: the three read as one sentence.</extracomment>
        <translation>Exécuté sous </translation>
    </message>
    <message>
        <source> using %1 threads.</source>
        <extracomment>Follows &quot;Running on &quot; and the system&apos;s name.</extracomment>
        <translation> avec %1 threads.</translation>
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
