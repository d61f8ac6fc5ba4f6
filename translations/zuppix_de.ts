<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FileMessages</name>
    <message>
        <source>another copy of Zuppix has held the lock file %1 for too long.</source>
        <translation>eine andere Zuppix-Kopie hält die Sperrdatei %1 schon zu lange.</translation>
    </message>
    <message>
        <source>the disk is full, so the lock file %1 cannot be made.</source>
        <translation>die Festplatte ist voll, die Sperrdatei %1 lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to.</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1, where Zuppix keeps its lock file, is a folder or something else that is not a plain file. Remove or rename it.</source>
        <translation>%1, wo Zuppix seine Sperrdatei anlegt, ist ein Ordner oder sonst keine normale Datei. Entferne oder benenne es um.</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2.</source>
        <translation>die Sperrdatei %1 lässt sich nicht anlegen: %2.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>das ist keine normale Datei</translation>
    </message>
    <message>
        <source>not all of it could be written (is the disk full?)</source>
        <translation>nicht alles ließ sich schreiben (ist die Festplatte voll?)</translation>
    </message>
    <message>
        <source>it was written by a newer version of Zuppix</source>
        <translation>sie stammt von einer neueren Zuppix-Version</translation>
    </message>
    <message>
        <source>it is %1, far larger than play could ever make it, so Zuppix does not read it</source>
        <translation>sie ist %1 groß, viel größer, als sie beim Spielen je würde, darum liest Zuppix sie nicht</translation>
    </message>
    <message>
        <source>
The file will be kept as %1 when scores are next saved.</source>
        <translation>
Die Datei wird als %1 aufgehoben, wenn die Punkte das nächste Mal gespeichert werden.</translation>
    </message>
    <message>
        <source>
It will be kept as %1 before the list of saved games is next written.</source>
        <translation>
Sie wird als %1 aufgehoben, bevor die Liste der gespeicherten Spiele neu geschrieben wird.</translation>
    </message>
    <message>
        <source>
The file will be kept as %1 when it is next saved.</source>
        <translation>
Die Datei wird beim nächsten Speichern als %1 aufgehoben.</translation>
    </message>
    <message>
        <source>Another copy of Zuppix holds the lock file %1, so %2 cannot be written yet. Zuppix waits for it to let go, and you can play on meanwhile.</source>
        <translation>Eine andere Zuppix-Kopie hält die Sperrdatei %1, darum kann %2 noch nicht geschrieben werden. Zuppix wartet, bis sie sie freigibt – du kannst so lange weiterspielen.</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Nicht mehr warten</translation>
    </message>
    <message>
        <source>The game was not saved: you stopped waiting for another copy of Zuppix, which holds the lock file %1.</source>
        <translation>Das Spiel wurde nicht gespeichert: Du hast aufgehört, auf die andere Zuppix-Kopie zu warten, die die Sperrdatei %1 hält.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Die Datei %1 lässt sich nicht lesen:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Die Datei %1 lässt sich nicht schreiben:
%2.</translation>
    </message>
    <message>
        <source>Cannot keep %1 aside as %2 before replacing it:
%3.</source>
        <translation>%1 lässt sich vor dem Ersetzen nicht als %2 aufheben:
%3.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
it is a link to %2, and Zuppix does not write through links. Nothing was changed.</source>
        <translation>Die Datei %1 lässt sich nicht schreiben:
sie ist eine Verknüpfung auf %2, und Zuppix schreibt nicht durch Verknüpfungen. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
</source>
        <translation>Die Datei %1 lässt sich nicht schreiben:
</translation>
    </message>
    <message>
        <source>%1 was not written: you stopped waiting for another copy of Zuppix, which holds the lock file %2.</source>
        <translation>%1 wurde nicht geschrieben: Du hast aufgehört, auf die andere Zuppix-Kopie zu warten, die die Sperrdatei %2 hält.</translation>
    </message>
    <message>
        <source>%1 holds more than Zuppix can read; what it could read is shown.
The file will be kept as %2 when it is next saved.</source>
        <translation>%1 enthält mehr, als Zuppix lesen kann; angezeigt wird, was sich lesen ließ.
Die Datei wird beim nächsten Speichern als %2 aufgehoben.</translation>
    </message>
    <message>
        <source>Zuppix could not remove what an interrupted save left in %1:
%2: %3.</source>
        <translation>Zuppix konnte nicht entfernen, was ein abgebrochenes Speichern in %1 hinterlassen hat:
%2: %3.</translation>
    </message>
    <message>
        <source>Some high scores in %1 could not be read and were reset.</source>
        <translation>Einige Highscores in %1 ließen sich nicht lesen und wurden zurückgesetzt.</translation>
    </message>
    <message>
        <source>Some names in %1 could not be read; only the saved games that could be read are listed. Their files are all still there.</source>
        <translation>Einige Namen in %1 ließen sich nicht lesen; aufgelistet sind nur die lesbaren gespeicherten Spiele. Ihre Dateien sind alle noch da.</translation>
    </message>
    <message>
        <source>Zuppix cannot find a folder of your own for scores and saved games (%1 is not set). You can play, but nothing will be saved.</source>
        <translation>Zuppix findet keinen eigenen Ordner für Punkte und gespeicherte Spiele (%1 ist nicht gesetzt). Du kannst spielen, aber nichts wird gespeichert.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for scores and saved games.</source>
        <translation>Der Ordner %1 für Punkte und gespeicherte Spiele lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>Games cannot be saved: Zuppix has no folder of your own to keep them in (HOME is not set).</source>
        <translation>Spiele lassen sich nicht speichern: Zuppix hat keinen eigenen Ordner für sie (HOME ist nicht gesetzt).</translation>
    </message>
    <message>
        <source>You must complete at least 1 level before you can save the game.</source>
        <translation>Schaffe erst mindestens 1 Level, dann kannst du das Spiel speichern.</translation>
    </message>
    <message>
        <source>You cannot save a completed game.</source>
        <translation>Ein fertiges Spiel kannst du nicht speichern.</translation>
    </message>
    <message>
        <source>No difficulty was chosen, so the score cannot be entered.</source>
        <translation>Es ist kein Schwierigkeitsgrad gewählt, darum lassen sich die Punkte nicht eintragen.</translation>
    </message>
    <message>
        <source>Choose a difficulty before saving the game.</source>
        <translation>Wähle einen Schwierigkeitsgrad, bevor du das Spiel speicherst.</translation>
    </message>
    <message>
        <source>Zuppix cannot save more than 100 game files</source>
        <translation>Zuppix kann nicht mehr als 100 Spiele speichern</translation>
    </message>
    <message>
        <source>No game files are currently saved</source>
        <translation>Es sind noch keine Spiele gespeichert</translation>
    </message>
    <message>
        <source>Type a name for the game.</source>
        <translation>Gib einen Namen für das Spiel ein.</translation>
    </message>
    <message>
        <source>A game name cannot contain control characters.</source>
        <translation>Ein Spielname darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A game name cannot contain any of these characters: &lt; &gt; : &quot; / \ | ? *</source>
        <translation>Ein Spielname darf keins dieser Zeichen enthalten: &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>That game name is too long.</source>
        <translation>Dieser Spielname ist zu lang.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of one of Zuppix&apos;s own files. Choose another name.</source>
        <translation>„%1“ ist der Name einer Zuppix-eigenen Datei. Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a name the system keeps for a device. Choose another name.</source>
        <translation>„%1“ ist ein Name, den das System für ein Gerät reserviert. Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; would lead outside the folder of saved games.</source>
        <translation>Der Name „%1“ würde aus dem Ordner der gespeicherten Spiele hinausführen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of one of Zuppix&apos;s own files, not of a saved game.</source>
        <translation>„%1“ ist der Name einer Zuppix-eigenen Datei, nicht eines gespeicherten Spiels.</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2 is missing.</source>
        <translation>Das gespeicherte Spiel „%1“ lässt sich nicht laden:
%2 fehlt.</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2 is damaged.</source>
        <translation>Das gespeicherte Spiel „%1“ lässt sich nicht laden:
%2 ist beschädigt.</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; has all %2 levels completed: there is no level left to play.</source>
        <translation>Im gespeicherten Spiel „%1“ sind alle %2 Level geschafft: Es ist kein Level mehr übrig.</translation>
    </message>
    <message>
        <source>Cannot export to the standard output:
</source>
        <translation>Export auf die Standardausgabe nicht möglich:
</translation>
    </message>
    <message>
        <source>Cannot export to %1:
</source>
        <translation>Export nach %1 nicht möglich:
</translation>
    </message>
    <message>
        <source>it is %1, one of Zuppix&apos;s own files. Nothing was written; choose another file.</source>
        <translation>das ist %1, eine Zuppix-eigene Datei. Nichts wurde geschrieben; wähle eine andere Datei.</translation>
    </message>
    <message>
        <source>There is no data folder to read the reaction history from: Zuppix has no folder of your own to keep its files in.</source>
        <translation>Es gibt keinen Datenordner mit einem Reaktionsverlauf: Zuppix hat keinen eigenen Ordner für seine Dateien.</translation>
    </message>
    <message>
        <source>There is no data folder to read the reaction history from: %1 is not a folder.</source>
        <translation>Es gibt keinen Datenordner mit einem Reaktionsverlauf: %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>Cannot write to the standard output:
%1.</source>
        <translation>Die Standardausgabe lässt sich nicht schreiben:
%1.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; was taken off the list, but %2 could not be deleted:
%3.</source>
        <translation>Das Spiel „%1“ wurde aus der Liste genommen, aber %2 ließ sich nicht löschen:
%3.</translation>
    </message>
    <message>
        <source>%1 held a saved game that was not in the list of saved games.</source>
        <translation>%1 enthielt ein gespeichertes Spiel, das nicht in der Liste stand.</translation>
    </message>
    <message>
        <source>%1 could not be read as one of Zuppix&apos;s own files.</source>
        <translation>%1 ließ sich nicht als Zuppix-eigene Datei lesen.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source> It was kept as %1 before it was replaced.</source>
        <translation> Sie wurde vor dem Ersetzen als %1 aufgehoben.</translation>
    </message>
    <message>
        <source>
Your reaction times are recorded in a new history from now on.</source>
        <translation>
Deine Reaktionszeiten kommen ab jetzt in einen neuen Verlauf.</translation>
    </message>
    <message>
        <source>
Zuppix leaves it as it is, so your reaction times are not recorded while you play this version.</source>
        <translation>
Zuppix lässt sie, wie sie ist; deine Reaktionszeiten werden mit dieser Version nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>
Until that is put right, your reaction times are not recorded.</source>
        <translation>
Bis das behoben ist, werden deine Reaktionszeiten nicht aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe samt den Qt-eigenen Optionen.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Start at a zoom: &apos;fit&apos; fills the window, 1 is actual size, or a factor from 0.5 to 4 (e.g. 1.5). Without it the game starts at the zoom chosen last (fit at first). While playing, Ctrl+0 switches between fit and actual size, Ctrl++ and Ctrl+- step it.</source>
        <translation>Mit diesem Zoom starten: &apos;fit&apos; füllt das Fenster, 1 ist Originalgröße, oder ein Faktor von 0.5 bis 4 (z. B. 1.5). Ohne die Angabe startet das Spiel mit dem zuletzt gewählten Zoom (anfangs fit). Beim Spielen wechselt Strg+0 zwischen fit und Originalgröße, Strg++ und Strg+- zoomen schrittweise.</translation>
    </message>
    <message>
        <source>zoom</source>
        <extracomment>The value&apos;s name in --help, as in --zoom &lt;zoom&gt;.</extracomment>
        <translation>zoom</translation>
    </message>
    <message>
        <source>Write every reaction the game has recorded to &lt;file&gt; as CSV (&apos;-&apos; for standard output) and exit, without opening a window.</source>
        <translation>Alle aufgezeichneten Reaktionen als CSV in &lt;datei&gt; schreiben (&apos;-&apos; für die Standardausgabe) und beenden, ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value&apos;s name in --help, as in --export-history &lt;file&gt;.</extracomment>
        <translation>datei</translation>
    </message>
    <message>
        <source>Zuppix, a reaction-speed game.</source>
        <translation>Zuppix, ein Spiel für schnelle Reaktionen.</translation>
    </message>
    <message>
        <source>Try &apos;zuppix --help&apos;.</source>
        <translation>Mehr mit &apos;zuppix --help&apos;.</translation>
    </message>
    <message>
        <source>--zoom takes &apos;fit&apos;, 1 or a factor from 0.5 to 4, not &apos;%1&apos;</source>
        <translation>--zoom nimmt &apos;fit&apos;, 1 oder einen Faktor von 0.5 bis 4, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--export-history takes a file name, or &apos;-&apos; for standard output</source>
        <translation>--export-history braucht einen Dateinamen oder &apos;-&apos; für die Standardausgabe</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of %1 skipped</source>
        <translation>
            <numerusform>%n beschädigte Zeile von %1 übersprungen</numerusform>
            <numerusform>%n beschädigte Zeilen von %1 übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Zuppix</source>
        <translation>Zuppix</translation>
    </message>
    <message>
        <source>Play this run without sound: no clips and no beep. Game &gt; Sound (Ctrl+M) turns the sound on and off while playing, and the game remembers that choice.</source>
        <translation>Diese Runde ohne Ton spielen: keine Klänge und kein Piepton. Spiel &gt; Ton (Strg+M) schaltet den Ton beim Spielen ein und aus, und das Spiel merkt sich diese Wahl.</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::Board</name>
    <message>
        <source>Each target consists of 1 block</source>
        <translation>Jedes Ziel hat 1 Block</translation>
    </message>
    <message>
        <source>Each target consists of %1 blocks</source>
        <translation>Jedes Ziel hat %1 Blöcke</translation>
    </message>
    <message>
        <source>Total points for this level</source>
        <translation>Punkte in diesem Level</translation>
    </message>
    <message>
        <source>Number of tries to complete this level</source>
        <translation>Versuche bis zum Schaffen dieses Levels</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source> Score    Tries</source>
        <translation> Pkt.    Vers.</translation>
    </message>
    <message>
        <source>cleared</source>
        <translation>geschafft</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>Level %1 score</source>
        <translation>Level %1, Punkte</translation>
    </message>
    <message>
        <source>Level %1 tries</source>
        <translation>Level %1, Versuche</translation>
    </message>
    <message>
        <source>Level %1 target %2</source>
        <translation>Level %1, Ziel %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>No block shown</source>
        <translation>Kein Block zu sehen</translation>
    </message>
    <message>
        <source>Blocks shown in cells %1</source>
        <translation>Blöcke in den Feldern %1</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::FolderWait</name>
    <message>
        <source>Zuppix</source>
        <translation>Zuppix</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::ReactionChart</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Reaction times</source>
        <translation>Reaktionszeiten</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>No reactions recorded.</source>
        <translation>Keine Reaktionen aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1 ms or slower: %2</source>
        <translation>%1 ms oder langsamer: %2</translation>
    </message>
    <message>
        <source>%1 to %2 ms: %3</source>
        <translation>%1 bis %2 ms: %3</translation>
    </message>
    <message>
        <source>Median %1, 90th percentile %2. %3.</source>
        <translation>Median %1, 90. Perzentil %2. %3.</translation>
    </message>
    <message>
        <source>No games recorded.</source>
        <translation>Keine Spiele aufgezeichnet.</translation>
    </message>
    <message>
        <source>Median reaction of each day, oldest first: %1.</source>
        <translation>Median-Reaktion je Tag, älteste zuerst: %1.</translation>
    </message>
    <message>
        <source>Median reaction of each game, oldest first: %1.</source>
        <translation>Median-Reaktion je Spiel, älteste zuerst: %1.</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>Reaktionen</translation>
    </message>
    <message>
        <source>%1+ ms</source>
        <translation>%1+ ms</translation>
    </message>
    <message>
        <source>median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>90th percentile</source>
        <translation>90. Perzentil</translation>
    </message>
    <message>
        <source>Median per day (ms)</source>
        <translation>Median je Tag (ms)</translation>
    </message>
    <message>
        <source>Median per game (ms)</source>
        <translation>Median je Spiel (ms)</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>A free game from the Zuppix team</source>
        <translation>Ein kostenloses Spiel vom Zuppix-Team</translation>
    </message>
    <message>
        <source>Click Me</source>
        <translation>Klick mich</translation>
    </message>
    <message>
        <source>Click me (or the duck)</source>
        <translation>Klick mich (oder die Ente)</translation>
    </message>
    <message>
        <source>Click on link below to visit our Web Site</source>
        <translation>Klick unten auf unsere Website</translation>
    </message>
    <message>
        <source>Click to visit %1</source>
        <translation>Klick, um %1 zu besuchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Zuppix</source>
        <translation>Zuppix</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmFileHandler</name>
    <message>
        <source>Zuppix File Handler</source>
        <translation>Zuppix-Spielstände</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Click here and type a File Name</source>
        <translation>Klick hier, gib einen Namen ein</translation>
    </message>
    <message>
        <source>Click Here To</source>
        <translation>Klick hier zum</translation>
    </message>
    <message>
        <source>File Selected</source>
        <translation>Gewähltes Spiel</translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Löschen </translation>
    </message>
    <message>
        <source>Click to delete the File Selected</source>
        <translation>Klick, um das gewählte Spiel zu löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Click to clear selected file</source>
        <translation>Klick, um die Auswahl aufzuheben</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Load A Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Save A Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Zuppix</source>
        <translation>Zuppix</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmHighScores</name>
    <message>
        <source>Zuppix</source>
        <translation>Zuppix</translation>
    </message>
    <message>
        <source>Zuppix High Scores</source>
        <translation>Zuppix-Bestenliste</translation>
    </message>
    <message>
        <source>Choose A Level</source>
        <translation>Wähle eine Stufe</translation>
    </message>
    <message>
        <source>Rank                      Name                             Score</source>
        <extracomment>Three words over the rank, name and score lists; the spaces are widened to fit.</extracomment>
        <translation>Platz                      Name                             Punkte</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Könner</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>All Levels</source>
        <translation>Alle Stufen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Gewählte</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Beginner Level</source>
        <translation>Stufe Anfänger</translation>
    </message>
    <message>
        <source>Intermediate Level</source>
        <translation>Stufe Könner</translation>
    </message>
    <message>
        <source>Master Level</source>
        <translation>Stufe Meister</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmHowToPlay</name>
    <message>
        <source>How To Play Zuppix</source>
        <translation>So spielst du Zuppix</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Viel Glück!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>o Each new game begins at level 1.</source>
        <translation>o Jedes neue Spiel beginnt mit Level 1.</translation>
    </message>
    <message>
        <source>    You proceed through the levels by clicking on each levels targets.</source>
        <translation>    Du kommst weiter, indem du die Ziele jedes Levels anklickst.</translation>
    </message>
    <message>
        <source>    Level 1 has 15 targets, level 2 has 14, ... level 15 has 1 target.</source>
        <translation>    Level 1 hat 15 Ziele, Level 2 hat 14, ... Level 15 hat 1 Ziel.</translation>
    </message>
    <message>
        <source>    As you progress through each level, the difficulty increases.</source>
        <translation>    Mit jedem Level wird es schwieriger.</translation>
    </message>
    <message>
        <source>o Zuppix pauses play after you complete each level.</source>
        <translation>o Nach jedem geschafften Level macht Zuppix eine Pause.</translation>
    </message>
    <message>
        <source>    The score and number of tries to complete the level are displayed .</source>
        <translation>    Dann siehst du die Punkte und die Versuche für das Level.</translation>
    </message>
    <message>
        <source>    Click Continue to restart the next level. Play will resume in 3 seconds.</source>
        <translation>    Klick auf Weiter für das nächste Level. Es geht nach 3 Sekunden los.</translation>
    </message>
    <message>
        <source>o Target markers are displayed for each target eliminated at each level.</source>
        <translation>o Für jedes getroffene Ziel eines Levels erscheint eine Markierung.</translation>
    </message>
    <message>
        <source>o If you lose on any given level, you have the opportunity to Repeat the</source>
        <translation>o Verlierst du in einem Level, kannst du es mit Nochmal wiederholen</translation>
    </message>
    <message>
        <source>    level or Restart a new game.</source>
        <translation>    oder mit Neustart ein neues Spiel beginnen.</translation>
    </message>
    <message>
        <source>o You may choose to Save the game in play by selecting Save Game from the</source>
        <translation>o Über Spiel speichern im Menü Spiel kannst du das laufende Spiel</translation>
    </message>
    <message>
        <source>    Game Menu. The player will be required to enter a name in which to save</source>
        <translation>    speichern. Dazu gibst du einen Namen ein oder wählst ein gespeichertes</translation>
    </message>
    <message>
        <source>    the game, or select a saved game to overwrite. Only completed levels will</source>
        <translation>    Spiel zum Überschreiben. Gespeichert werden nur geschaffte</translation>
    </message>
    <message>
        <source>    be saved.</source>
        <translation>    Level.</translation>
    </message>
    <message>
        <source>o You may choose to Load the saved game by selecting Load Game from the</source>
        <translation>o Über Spiel laden im Menü Spiel lädst du ein gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>    Game Menu. The player will be required to select the game to load.</source>
        <translation>    Dazu wählst du das Spiel aus der Liste.</translation>
    </message>
    <message>
        <source>    Game play will start from where the saved game left off.</source>
        <translation>    Es geht dort weiter, wo das gespeicherte Spiel aufgehört hat.</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmScoring</name>
    <message>
        <source>Zuppix Scoring System</source>
        <translation>Zuppix-Punktesystem</translation>
    </message>
    <message>
        <source>Play Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Points For Completing Level</source>
        <translation>Punkte für das geschaffte Level</translation>
    </message>
    <message>
        <source>Maximum Bonus Points Awarded For Level</source>
        <translation>Höchster Bonus für das Level</translation>
    </message>
    <message>
        <source>Maximum Points Per Level</source>
        <translation>Höchste Punkte je Level</translation>
    </message>
    <message>
        <source>Bonus points are only awarded for levels completed within 1 to 15 tries.  The Fewer the tries, the larger the bonus.</source>
        <translation>Bonuspunkte gibt es nur für Level, die in 1 bis 15 Versuchen geschafft werden.  Je weniger Versuche, desto größer der Bonus.</translation>
    </message>
    <message>
        <source>Highest Possible Score Is 21000</source>
        <translation>Maximal 21000 Punkte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmStatistics</name>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A hit rate; the number is already written in the player&apos;s locale.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: no reactions yet</source>
        <translation>%1: noch keine Reaktionen</translation>
    </message>
    <message>
        <source>%1: median %2,  90th percentile %3,  hit rate %4</source>
        <translation>%1: Median %2,  90. Perzentil %3,  Trefferquote %4</translation>
    </message>
    <message>
        <source>Export Reaction History</source>
        <translation>Reaktionsverlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Zuppix Statistics</source>
        <translation>Zuppix-Statistik</translation>
    </message>
    <message>
        <source>Your Reaction Times</source>
        <translation>Deine Reaktionszeiten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Könner</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>By game</source>
        <translation>Je Spiel</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Je Tag</translation>
    </message>
    <message>
        <source>With no data folder nothing is recorded.</source>
        <translation>Ohne Datenordner wird nichts aufgezeichnet.</translation>
    </message>
    <message>
        <source>Recorded in %1. Nothing of it leaves this computer.</source>
        <translation>Aufgezeichnet in %1. Nichts davon verlässt diesen Computer.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln damaged lines of the history were skipped.</source>
        <translation>
            <numerusform>%Ln beschädigte Zeile des Verlaufs wurde übersprungen.</numerusform>
            <numerusform>%Ln beschädigte Zeilen des Verlaufs wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history does not begin as Zuppix&apos;s histories do: it will be kept aside, and a new one begun, when the next reaction is recorded.</source>
        <translation>Der Verlauf beginnt nicht wie ein Zuppix-Verlauf: Er wird aufgehoben und ein neuer begonnen, sobald die nächste Reaktion aufgezeichnet wird.</translation>
    </message>
    <message>
        <source>The history was written by a newer version of Zuppix: what this version can read is shown, and no reactions are added to it.</source>
        <translation>Der Verlauf stammt von einer neueren Zuppix-Version: Angezeigt wird, was diese Version lesen kann, und es kommen keine Reaktionen hinzu.</translation>
    </message>
    <message>
        <source>Recent reactions could not be kept: %1</source>
        <translation>Die letzten Reaktionen ließen sich nicht sichern: %1</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save every recorded reaction as a CSV file</source>
        <translation>Alle aufgezeichneten Reaktionen als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>No reactions recorded yet. Choose a difficulty and click Play: every block you click is timed, and your times show here.</source>
        <translation>Noch keine Reaktionen aufgezeichnet. Wähle eine Stufe und klick auf Los: Jeder Block, den du anklickst, wird gestoppt, und deine Zeiten erscheinen hier.</translation>
    </message>
    <message>
        <source>No reactions at this difficulty yet. Play a game at it, or choose All to see every difficulty.</source>
        <translation>Noch keine Reaktionen auf dieser Stufe. Spiel eine Runde darauf oder wähle Alle, um alle Stufen zu sehen.</translation>
    </message>
    <message>
        <source>Fastest reaction: %1     Best game median: %2     Best level: %3</source>
        <translation>Schnellste Reaktion: %1     Bester Spiel-Median: %2     Bestes Level: %3</translation>
    </message>
    <message>
        <source>Games: %1     Targets: %2     Hits: %3     Misses: %4     Hit rate: %5</source>
        <translation>Spiele: %1     Ziele: %2     Treffer: %3     Fehler: %4     Trefferquote: %5</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>refresh rate unknown</source>
        <translation>Bildwiederholrate unbekannt</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1&#xa0;Hz</translation>
    </message>
    <message>
        <source>%1 to %2 Hz</source>
        <translation>%1 bis %2&#xa0;Hz</translation>
    </message>
    <message>
        <source>%1, some unknown</source>
        <translation>%1, teils unbekannt</translation>
    </message>
    <message>
        <source>timed from the display&apos;s presentation reports</source>
        <translation>gemessen ab den Darstellungsmeldungen des Bildschirms</translation>
    </message>
    <message>
        <source>timed from the paint&apos;s return, up to a frame early</source>
        <translation>gemessen ab dem Ende des Zeichnens, bis zu ein Bild zu früh</translation>
    </message>
    <message>
        <source>timed partly from presentation reports, partly from the paint&apos;s return</source>
        <translation>gemessen teils ab Darstellungsmeldungen, teils ab dem Ende des Zeichnens</translation>
    </message>
    <message>
        <source>Display: %1 · %2</source>
        <extracomment>The display&apos;s refresh rate, then where the targets&apos; onsets came from.</extracomment>
        <translation>Bildschirm: %1 · %2</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmZuppix</name>
    <message>
        <source>Zuppix (Beginner Level) Top Ten</source>
        <translation>Zuppix – Top Ten (Anfänger)</translation>
    </message>
    <message>
        <source>Zuppix (Intermediate Level) Top Ten</source>
        <translation>Zuppix – Top Ten (Könner)</translation>
    </message>
    <message>
        <source>Zuppix (Master Level) Top Ten</source>
        <translation>Zuppix – Top Ten (Meister)</translation>
    </message>
    <message>
        <source>BEGINNER   LEVEL</source>
        <translation>STUFE   ANFÄNGER</translation>
    </message>
    <message>
        <source>INTERMEDIATE   LEVEL</source>
        <translation>STUFE   KÖNNER</translation>
    </message>
    <message>
        <source>MASTER   LEVEL</source>
        <translation>STUFE   MEISTER</translation>
    </message>
    <message>
        <source>  Zuppix</source>
        <translation>  Zuppix</translation>
    </message>
    <message>
        <source>        Zuppix </source>
        <translation>        Zuppix </translation>
    </message>
    <message>
        <source>Your final score</source>
        <translation>Deine Endpunktzahl</translation>
    </message>
    <message>
        <source>Click Me</source>
        <translation>Klick mich</translation>
    </message>
    <message>
        <source>Click me (or the duck)</source>
        <translation>Klick mich (oder die Ente)</translation>
    </message>
    <message>
        <source>Click to visit %1</source>
        <translation>Klick, um %1 zu besuchen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>Click to start palying Zuppix</source>
        <translation>Klick, um Zuppix zu starten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Click to start next level</source>
        <translation>Klick für das nächste Level</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Click to restart game</source>
        <translation>Klick, um neu zu starten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Click to exit game</source>
        <translation>Klick, um das Spiel zu beenden</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Click to repeat current level</source>
        <translation>Klick, um das Level zu wiederholen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Click for game instructions</source>
        <translation>Klick für die Spielanleitung</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Beginner </source>
        <translation>Anfänger </translation>
    </message>
    <message>
        <source>Recommended for new players</source>
        <translation>Für alle, die neu dabei sind</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Könner</translation>
    </message>
    <message>
        <source>Recommended for those who like to rock</source>
        <translation>Für alle, die es krachen lassen</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Recommended for the insane</source>
        <translation>Für die völlig Verrückten</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>Spiel &amp;laden</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>B&amp;estenliste</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;How To Play Zuppix</source>
        <translation>&amp;So spielst du Zuppix</translation>
    </message>
    <message>
        <source>&amp;Zuppix Scoring System</source>
        <translation>Zuppix-&amp;Punktesystem</translation>
    </message>
    <message>
        <source>&amp;About Zuppix</source>
        <translation>Ü&amp;ber Zuppix</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Enter name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Choose A Difficulty Level</source>
        <translation>Wähle eine Stufe</translation>
    </message>
    <message>
        <source> Too Slow!   Try Again</source>
        <translation> Zu langsam!   Nochmal!</translation>
    </message>
    <message>
        <source> Good Job!   You  Win</source>
        <translation> Super!   Gewonnen!</translation>
    </message>
    <message>
        <source> Paused   Press P To Go On</source>
        <translation> Pause   Weiter mit P</translation>
    </message>
    <message>
        <source>Zuppix</source>
        <translation>Zuppix</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>T&amp;on</translation>
    </message>
</context>
</TS>
