<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Brindlex, a falling-jewel puzzle game: line up three equal jewels and they vanish.</source>
        <translation>Brindlex, ein Puzzlespiel mit fallenden Juwelen: Drei gleiche Juwelen in einer Reihe verschwinden.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.
</source>
        <translation>%1: %2 Siehe „%1 --help“.
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, are passed on to Qt.
See brindlex(6) for the keys and where the profile is kept.
</source>
        <translation>Qt-Optionen wie -platform, -style und -display werden an Qt weitergereicht.
Tasten und Ort des Profils: siehe brindlex(6).
</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>the path has too many symbolic links</source>
        <translation>der Pfad hat zu viele symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, too large to rewrite safely</source>
        <translation>die Datei ist größer als 1 MiB, zu groß, um sie sicher neu zu schreiben</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file would grow larger than 1 MiB</source>
        <translation>die Datei würde größer als 1 MiB</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file is in use by another program</source>
        <translation>die Datei wird von einem anderen Programm verwendet</translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>Nobody</source>
        <translation>Niemand</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New game (Space)</source>
        <translation>&amp;Neues Spiel (Leertaste)</translation>
    </message>
    <message>
        <source>&amp;Pause game (Pause)</source>
        <translation>Spiel &amp;pausieren (Pause)</translation>
    </message>
    <message>
        <source>&amp;Abort game (Esc)</source>
        <translation>Spiel &amp;abbrechen (Esc)</translation>
    </message>
    <message>
        <source>&amp;High scores</source>
        <translation>Bes&amp;tenliste</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Jewels:</source>
        <translation>Juwelen</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <source>The new high score could not be saved.</source>
        <translation>Der neue Eintrag in der Bestenliste konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Klänge</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Jewels</source>
        <translation>Juwelen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>TKeysBox</name>
    <message>
        <source>Left:</source>
        <translation>Nach links:</translation>
    </message>
    <message>
        <source>Left or numpad 4</source>
        <extracomment>The arrow key, and the key on the numeric keypad</extracomment>
        <translation>Pfeil links oder Ziffernblock 4</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Nach rechts:</translation>
    </message>
    <message>
        <source>Right or numpad 6</source>
        <translation>Pfeil rechts oder Ziffernblock 6</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Nach unten:</translation>
    </message>
    <message>
        <source>Down or numpad 2</source>
        <translation>Pfeil unten oder Ziffernblock 2</translation>
    </message>
    <message>
        <source>Rotate down:</source>
        <extracomment>Cycles the falling trio&apos;s jewels: the bottom one goes to the top</extracomment>
        <translation>Abwärts drehen:</translation>
    </message>
    <message>
        <source>Ctrl or numpad 5</source>
        <extracomment>Ctrl as the keyboard labels it (German: Strg)</extracomment>
        <translation>Strg oder Ziffernblock 5</translation>
    </message>
    <message>
        <source>Rotate up:</source>
        <extracomment>Cycles the falling trio&apos;s jewels: the top one goes to the bottom</extracomment>
        <translation>Aufwärts drehen:</translation>
    </message>
    <message>
        <source>Shift or numpad 8</source>
        <extracomment>Shift as the keyboard labels it</extracomment>
        <translation>Umschalt oder Ziffernblock 8</translation>
    </message>
    <message>
        <source>Start new game:</source>
        <translation>Neues Spiel:</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar, as the keyboard labels it</extracomment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Pause:</source>
        <translation>Pause:</translation>
    </message>
    <message>
        <source>End game:</source>
        <translation>Spiel abbrechen:</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>The Escape key, as the keyboard labels it</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Pause or P</source>
        <extracomment>The Pause key as the keyboard labels it, and the letter P</extracomment>
        <translation>Pause oder P</translation>
    </message>
</context>
<context>
    <name>TNamePrompt</name>
    <message>
        <source>You&apos;re Winner!</source>
        <extracomment>Broken English on purpose: a joke that players know as it stands. Keep it in English unless your language has a joke of its own that players read the same way. The prompt ends a game, which always ends lost, for any of the ten places: &quot;Victory!&quot; or &quot;Winner!&quot; would be false.</extracomment>
        <translation>You&apos;re Winner!</translation>
    </message>
    <message>
        <source>You placed #%1 with your score of %2.</source>
        <translation>Mit %2 Punkten hast du Platz %1 erreicht.</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tForm2</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show next  block</source>
        <translation>Nächstes Trio zeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Starting height:</source>
        <translation>Starthöhe:</translation>
    </message>
    <message>
        <source>Jewels to level up:</source>
        <translation>Juwelen je Level:</translation>
    </message>
    <message>
        <source>Game speed:</source>
        <translation>Spieltempo:</translation>
    </message>
</context>
</TS>
