<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FileMessages</name>
    <message>
        <source>another copy of Zuppix has held the lock file %1 for too long.</source>
        <translation>otra copia de Zuppix retiene el archivo de bloqueo %1 desde hace demasiado.</translation>
    </message>
    <message>
        <source>the disk is full, so the lock file %1 cannot be made.</source>
        <translation>el disco está lleno y no se puede crear el archivo de bloqueo %1.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to.</source>
        <translation>no se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>%1, where Zuppix keeps its lock file, is a folder or something else that is not a plain file. Remove or rename it.</source>
        <translation>%1, donde Zuppix guarda su archivo de bloqueo, es una carpeta u otra cosa que no es un archivo normal. Bórralo o cámbiale el nombre.</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2.</source>
        <translation>no se puede crear el archivo de bloqueo %1: %2.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>not all of it could be written (is the disk full?)</source>
        <translation>no se pudo escribir entero (¿está lleno el disco?)</translation>
    </message>
    <message>
        <source>it was written by a newer version of Zuppix</source>
        <translation>lo escribió una versión más nueva de Zuppix</translation>
    </message>
    <message>
        <source>it is %1, far larger than play could ever make it, so Zuppix does not read it</source>
        <translation>ocupa %1, mucho más de lo que el juego podría crear, así que Zuppix no lo lee</translation>
    </message>
    <message>
        <source>
The file will be kept as %1 when scores are next saved.</source>
        <translation>
El archivo se guardará como %1 la próxima vez que se guarden las puntuaciones.</translation>
    </message>
    <message>
        <source>
It will be kept as %1 before the list of saved games is next written.</source>
        <translation>
Se guardará como %1 antes de escribir de nuevo la lista de partidas.</translation>
    </message>
    <message>
        <source>
The file will be kept as %1 when it is next saved.</source>
        <translation>
El archivo se guardará como %1 la próxima vez que se guarde.</translation>
    </message>
    <message>
        <source>Another copy of Zuppix holds the lock file %1, so %2 cannot be written yet. Zuppix waits for it to let go, and you can play on meanwhile.</source>
        <translation>Otra copia de Zuppix retiene el archivo de bloqueo %1, así que aún no se puede escribir %2. Zuppix espera a que lo suelte, y mientras tanto puedes seguir jugando.</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Dejar de esperar</translation>
    </message>
    <message>
        <source>The game was not saved: you stopped waiting for another copy of Zuppix, which holds the lock file %1.</source>
        <translation>La partida no se guardó: dejaste de esperar a la otra copia de Zuppix, que retiene el archivo de bloqueo %1.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>No se puede leer el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot keep %1 aside as %2 before replacing it:
%3.</source>
        <translation>No se puede apartar %1 como %2 antes de reemplazarlo:
%3.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
it is a link to %2, and Zuppix does not write through links. Nothing was changed.</source>
        <translation>No se puede escribir el archivo %1:
es un enlace a %2, y Zuppix no escribe a través de enlaces. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
</source>
        <translation>No se puede escribir el archivo %1:
</translation>
    </message>
    <message>
        <source>%1 was not written: you stopped waiting for another copy of Zuppix, which holds the lock file %2.</source>
        <translation>%1 no se escribió: dejaste de esperar a la otra copia de Zuppix, que retiene el archivo de bloqueo %2.</translation>
    </message>
    <message>
        <source>%1 holds more than Zuppix can read; what it could read is shown.
The file will be kept as %2 when it is next saved.</source>
        <translation>%1 contiene más de lo que Zuppix puede leer; se muestra lo que se pudo leer.
El archivo se guardará como %2 la próxima vez que se guarde.</translation>
    </message>
    <message>
        <source>Zuppix could not remove what an interrupted save left in %1:
%2: %3.</source>
        <translation>Zuppix no pudo borrar lo que dejó en %1 un guardado interrumpido:
%2: %3.</translation>
    </message>
    <message>
        <source>Some high scores in %1 could not be read and were reset.</source>
        <translation>Algunas puntuaciones de %1 no se pudieron leer y se han reiniciado.</translation>
    </message>
    <message>
        <source>Some names in %1 could not be read; only the saved games that could be read are listed. Their files are all still there.</source>
        <translation>Algunos nombres de %1 no se pudieron leer; solo se muestran las partidas legibles. Todos sus archivos siguen ahí.</translation>
    </message>
    <message>
        <source>Zuppix cannot find a folder of your own for scores and saved games (%1 is not set). You can play, but nothing will be saved.</source>
        <translation>Zuppix no encuentra una carpeta tuya para puntuaciones y partidas (%1 no está definida). Puedes jugar, pero no se guardará nada.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for scores and saved games.</source>
        <translation>No se puede crear la carpeta %1 para puntuaciones y partidas.</translation>
    </message>
    <message>
        <source>Games cannot be saved: Zuppix has no folder of your own to keep them in (HOME is not set).</source>
        <translation>No se pueden guardar partidas: Zuppix no tiene una carpeta tuya donde guardarlas (HOME no está definida).</translation>
    </message>
    <message>
        <source>You must complete at least 1 level before you can save the game.</source>
        <translation>Completa al menos 1 nivel antes de guardar la partida.</translation>
    </message>
    <message>
        <source>You cannot save a completed game.</source>
        <translation>No puedes guardar una partida terminada.</translation>
    </message>
    <message>
        <source>No difficulty was chosen, so the score cannot be entered.</source>
        <translation>No se eligió ninguna dificultad, así que no se puede anotar la puntuación.</translation>
    </message>
    <message>
        <source>Choose a difficulty before saving the game.</source>
        <translation>Elige una dificultad antes de guardar la partida.</translation>
    </message>
    <message>
        <source>Zuppix cannot save more than 100 game files</source>
        <translation>Zuppix no puede guardar más de 100 partidas</translation>
    </message>
    <message>
        <source>No game files are currently saved</source>
        <translation>Todavía no hay partidas guardadas</translation>
    </message>
    <message>
        <source>Type a name for the game.</source>
        <translation>Escribe un nombre para la partida.</translation>
    </message>
    <message>
        <source>A game name cannot contain control characters.</source>
        <translation>El nombre de una partida no puede tener caracteres de control.</translation>
    </message>
    <message>
        <source>A game name cannot contain any of these characters: &lt; &gt; : &quot; / \ | ? *</source>
        <translation>El nombre de una partida no puede tener ninguno de estos caracteres: &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>That game name is too long.</source>
        <translation>Ese nombre de partida es demasiado largo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of one of Zuppix&apos;s own files. Choose another name.</source>
        <translation>«%1» es el nombre de un archivo propio de Zuppix. Elige otro nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a name the system keeps for a device. Choose another name.</source>
        <translation>«%1» es un nombre que el sistema reserva para un dispositivo. Elige otro nombre.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; would lead outside the folder of saved games.</source>
        <translation>El nombre «%1» llevaría fuera de la carpeta de partidas guardadas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of one of Zuppix&apos;s own files, not of a saved game.</source>
        <translation>«%1» es el nombre de un archivo propio de Zuppix, no de una partida guardada.</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2 is missing.</source>
        <translation>No se puede cargar la partida «%1»:
falta %2.</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2 is damaged.</source>
        <translation>No se puede cargar la partida «%1»:
%2 está dañado.</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; has all %2 levels completed: there is no level left to play.</source>
        <translation>La partida «%1» tiene los %2 niveles completados: no queda ningún nivel por jugar.</translation>
    </message>
    <message>
        <source>Cannot export to the standard output:
</source>
        <translation>No se puede exportar a la salida estándar:
</translation>
    </message>
    <message>
        <source>Cannot export to %1:
</source>
        <translation>No se puede exportar a %1:
</translation>
    </message>
    <message>
        <source>it is %1, one of Zuppix&apos;s own files. Nothing was written; choose another file.</source>
        <translation>es %1, un archivo propio de Zuppix. No se ha escrito nada; elige otro archivo.</translation>
    </message>
    <message>
        <source>There is no data folder to read the reaction history from: Zuppix has no folder of your own to keep its files in.</source>
        <translation>No hay carpeta de datos de la que leer el historial de reacciones: Zuppix no tiene una carpeta tuya para sus archivos.</translation>
    </message>
    <message>
        <source>There is no data folder to read the reaction history from: %1 is not a folder.</source>
        <translation>No hay carpeta de datos de la que leer el historial de reacciones: %1 no es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot write to the standard output:
%1.</source>
        <translation>No se puede escribir en la salida estándar:
%1.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; was taken off the list, but %2 could not be deleted:
%3.</source>
        <translation>La partida «%1» se quitó de la lista, pero %2 no se pudo borrar:
%3.</translation>
    </message>
    <message>
        <source>%1 held a saved game that was not in the list of saved games.</source>
        <translation>%1 tenía una partida guardada que no estaba en la lista.</translation>
    </message>
    <message>
        <source>%1 could not be read as one of Zuppix&apos;s own files.</source>
        <translation>%1 no se pudo leer como archivo propio de Zuppix.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 no se pudo leer.</translation>
    </message>
    <message>
        <source> It was kept as %1 before it was replaced.</source>
        <translation> Se guardó como %1 antes de reemplazarlo.</translation>
    </message>
    <message>
        <source>
Your reaction times are recorded in a new history from now on.</source>
        <translation>
A partir de ahora tus tiempos de reacción se guardan en un historial nuevo.</translation>
    </message>
    <message>
        <source>
Zuppix leaves it as it is, so your reaction times are not recorded while you play this version.</source>
        <translation>
Zuppix lo deja como está, así que tus tiempos de reacción no se guardan con esta versión.</translation>
    </message>
    <message>
        <source>
Until that is put right, your reaction times are not recorded.</source>
        <translation>
Hasta que se arregle, tus tiempos de reacción no se guardan.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Start at a zoom: &apos;fit&apos; fills the window, 1 is actual size, or a factor from 0.5 to 4 (e.g. 1.5). Without it the game starts at the zoom chosen last (fit at first). While playing, Ctrl+0 switches between fit and actual size, Ctrl++ and Ctrl+- step it.</source>
        <translation>Empezar con este zoom: &apos;fit&apos; llena la ventana, 1 es el tamaño real, o un factor de 0.5 a 4 (p. ej. 1.5). Sin esto, el juego empieza con el último zoom elegido (fit al principio). Al jugar, Ctrl+0 alterna entre fit y tamaño real, Ctrl++ y Ctrl+- lo cambian por pasos.</translation>
    </message>
    <message>
        <source>zoom</source>
        <extracomment>The value&apos;s name in --help, as in --zoom &lt;zoom&gt;.</extracomment>
        <translation>zoom</translation>
    </message>
    <message>
        <source>Write every reaction the game has recorded to &lt;file&gt; as CSV (&apos;-&apos; for standard output) and exit, without opening a window.</source>
        <translation>Escribir todas las reacciones guardadas en &lt;archivo&gt; como CSV (&apos;-&apos; para la salida estándar) y salir, sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value&apos;s name in --help, as in --export-history &lt;file&gt;.</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Zuppix, a reaction-speed game.</source>
        <translation>Zuppix, un juego de reflejos.</translation>
    </message>
    <message>
        <source>Try &apos;zuppix --help&apos;.</source>
        <translation>Prueba &apos;zuppix --help&apos;.</translation>
    </message>
    <message>
        <source>--zoom takes &apos;fit&apos;, 1 or a factor from 0.5 to 4, not &apos;%1&apos;</source>
        <translation>--zoom acepta &apos;fit&apos;, 1 o un factor de 0.5 a 4, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--export-history takes a file name, or &apos;-&apos; for standard output</source>
        <translation>--export-history necesita un nombre de archivo, o &apos;-&apos; para la salida estándar</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of %1 skipped</source>
        <translation>
            <numerusform>%n línea dañada de %1 omitida</numerusform>
            <numerusform>%n líneas dañadas de %1 omitidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Zuppix</source>
        <translation>Zuppix</translation>
    </message>
    <message>
        <source>Play this run without sound: no clips and no beep. Game &gt; Sound (Ctrl+M) turns the sound on and off while playing, and the game remembers that choice.</source>
        <translation>Jugar esta vez sin sonido: ni sonidos ni pitido. Juego &gt; Sonido (Ctrl+M) activa y quita el sonido al jugar, y el juego recuerda esa elección.</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::Board</name>
    <message>
        <source>Each target consists of 1 block</source>
        <translation>Cada objetivo tiene 1 bloque</translation>
    </message>
    <message>
        <source>Each target consists of %1 blocks</source>
        <translation>Cada objetivo tiene %1 bloques</translation>
    </message>
    <message>
        <source>Total points for this level</source>
        <translation>Puntos de este nivel</translation>
    </message>
    <message>
        <source>Number of tries to complete this level</source>
        <translation>Intentos para superar este nivel</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source> Score    Tries</source>
        <translation> Puntos  Int.</translation>
    </message>
    <message>
        <source>cleared</source>
        <translation>superado</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Casilla %1</translation>
    </message>
    <message>
        <source>Level %1 score</source>
        <translation>Nivel %1, puntos</translation>
    </message>
    <message>
        <source>Level %1 tries</source>
        <translation>Nivel %1, intentos</translation>
    </message>
    <message>
        <source>Level %1 target %2</source>
        <translation>Nivel %1, objetivo %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>No block shown</source>
        <translation>Ningún bloque a la vista</translation>
    </message>
    <message>
        <source>Blocks shown in cells %1</source>
        <translation>Bloques en las casillas %1</translation>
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
        <translation>Tiempos de reacción</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>No reactions recorded.</source>
        <translation>No hay reacciones guardadas.</translation>
    </message>
    <message>
        <source>%1 ms or slower: %2</source>
        <translation>%1 ms o más: %2</translation>
    </message>
    <message>
        <source>%1 to %2 ms: %3</source>
        <translation>De %1 a %2 ms: %3</translation>
    </message>
    <message>
        <source>Median %1, 90th percentile %2. %3.</source>
        <translation>Mediana %1, percentil 90 %2. %3.</translation>
    </message>
    <message>
        <source>No games recorded.</source>
        <translation>No hay partidas guardadas.</translation>
    </message>
    <message>
        <source>Median reaction of each day, oldest first: %1.</source>
        <translation>Reacción mediana de cada día, del más antiguo al más reciente: %1.</translation>
    </message>
    <message>
        <source>Median reaction of each game, oldest first: %1.</source>
        <translation>Reacción mediana de cada partida, de la más antigua a la más reciente: %1.</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>Reacciones</translation>
    </message>
    <message>
        <source>%1+ ms</source>
        <translation>%1+ ms</translation>
    </message>
    <message>
        <source>median</source>
        <translation>mediana</translation>
    </message>
    <message>
        <source>90th percentile</source>
        <translation>percentil 90</translation>
    </message>
    <message>
        <source>Median per day (ms)</source>
        <translation>Mediana por día (ms)</translation>
    </message>
    <message>
        <source>Median per game (ms)</source>
        <translation>Mediana por partida (ms)</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>A free game from the Zuppix team</source>
        <translation>Un juego gratis del equipo de Zuppix</translation>
    </message>
    <message>
        <source>Click Me</source>
        <translation>Haz clic</translation>
    </message>
    <message>
        <source>Click me (or the duck)</source>
        <translation>Haz clic en mí (o en el pato)</translation>
    </message>
    <message>
        <source>Click on link below to visit our Web Site</source>
        <translation>Haz clic en el enlace para visitar nuestra web</translation>
    </message>
    <message>
        <source>Click to visit %1</source>
        <translation>Haz clic para visitar %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Zuppix</source>
        <translation>Zuppix</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmFileHandler</name>
    <message>
        <source>Zuppix File Handler</source>
        <translation>Partidas de Zuppix</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Click here and type a File Name</source>
        <translation>Haz clic y escribe un nombre</translation>
    </message>
    <message>
        <source>Click Here To</source>
        <translation>Haz clic para</translation>
    </message>
    <message>
        <source>File Selected</source>
        <translation>Partida elegida</translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Borrar </translation>
    </message>
    <message>
        <source>Click to delete the File Selected</source>
        <translation>Haz clic para borrar la partida elegida</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Click to clear selected file</source>
        <translation>Haz clic para quitar la selección</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Load A Game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Save A Game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Cargar</translation>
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
        <translation>Récords de Zuppix</translation>
    </message>
    <message>
        <source>Choose A Level</source>
        <translation>Elige un nivel</translation>
    </message>
    <message>
        <source>Rank                      Name                             Score</source>
        <extracomment>Three words over the rank, name and score lists; the spaces are widened to fit.</extracomment>
        <translation>Puesto                      Nombre                             Puntos</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>All Levels</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Elegido</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Beginner Level</source>
        <translation>Nivel novato</translation>
    </message>
    <message>
        <source>Intermediate Level</source>
        <translation>Nivel intermedio</translation>
    </message>
    <message>
        <source>Master Level</source>
        <translation>Nivel maestro</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmHowToPlay</name>
    <message>
        <source>How To Play Zuppix</source>
        <translation>Cómo jugar a Zuppix</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>¡Suerte!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>o Each new game begins at level 1.</source>
        <translation>o Cada partida nueva empieza en el nivel 1.</translation>
    </message>
    <message>
        <source>    You proceed through the levels by clicking on each levels targets.</source>
        <translation>    Avanzas haciendo clic en los objetivos de cada nivel.</translation>
    </message>
    <message>
        <source>    Level 1 has 15 targets, level 2 has 14, ... level 15 has 1 target.</source>
        <translation>    El nivel 1 tiene 15 objetivos, el 2 tiene 14, ... el 15 tiene 1.</translation>
    </message>
    <message>
        <source>    As you progress through each level, the difficulty increases.</source>
        <translation>    Con cada nivel, la dificultad aumenta.</translation>
    </message>
    <message>
        <source>o Zuppix pauses play after you complete each level.</source>
        <translation>o Zuppix hace una pausa al terminar cada nivel.</translation>
    </message>
    <message>
        <source>    The score and number of tries to complete the level are displayed .</source>
        <translation>    Verás los puntos y los intentos que te ha llevado el nivel.</translation>
    </message>
    <message>
        <source>    Click Continue to restart the next level. Play will resume in 3 seconds.</source>
        <translation>    Haz clic en Seguir para el siguiente nivel. El juego vuelve en 3 segundos.</translation>
    </message>
    <message>
        <source>o Target markers are displayed for each target eliminated at each level.</source>
        <translation>o Cada objetivo eliminado en un nivel queda marcado.</translation>
    </message>
    <message>
        <source>o If you lose on any given level, you have the opportunity to Repeat the</source>
        <translation>o Si pierdes en un nivel, puedes repetirlo con Repetir</translation>
    </message>
    <message>
        <source>    level or Restart a new game.</source>
        <translation>    o empezar otra partida con Reiniciar.</translation>
    </message>
    <message>
        <source>o You may choose to Save the game in play by selecting Save Game from the</source>
        <translation>o Para guardar la partida en curso, elige Guardar partida en el menú</translation>
    </message>
    <message>
        <source>    Game Menu. The player will be required to enter a name in which to save</source>
        <translation>    Juego. Tendrás que escribir un nombre para la partida o elegir</translation>
    </message>
    <message>
        <source>    the game, or select a saved game to overwrite. Only completed levels will</source>
        <translation>    una partida guardada para sobrescribirla. Solo se guardan los niveles</translation>
    </message>
    <message>
        <source>    be saved.</source>
        <translation>    completados.</translation>
    </message>
    <message>
        <source>o You may choose to Load the saved game by selecting Load Game from the</source>
        <translation>o Para cargar una partida guardada, elige Cargar partida en el menú</translation>
    </message>
    <message>
        <source>    Game Menu. The player will be required to select the game to load.</source>
        <translation>    Juego y después la partida que quieres cargar.</translation>
    </message>
    <message>
        <source>    Game play will start from where the saved game left off.</source>
        <translation>    El juego seguirá donde se quedó la partida guardada.</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmScoring</name>
    <message>
        <source>Zuppix Scoring System</source>
        <translation>Puntuación de Zuppix</translation>
    </message>
    <message>
        <source>Play Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Points For Completing Level</source>
        <translation>Puntos por superar el nivel</translation>
    </message>
    <message>
        <source>Maximum Bonus Points Awarded For Level</source>
        <translation>Bonificación máxima del nivel</translation>
    </message>
    <message>
        <source>Maximum Points Per Level</source>
        <translation>Puntos máximos por nivel</translation>
    </message>
    <message>
        <source>Bonus points are only awarded for levels completed within 1 to 15 tries.  The Fewer the tries, the larger the bonus.</source>
        <translation>Solo hay bonificación por los niveles superados en 1 a 15 intentos.  Cuantos menos intentos, mayor bonificación.</translation>
    </message>
    <message>
        <source>Highest Possible Score Is 21000</source>
        <translation>Puntuación máxima: 21.000</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmStatistics</name>
    <message>
        <source>none yet</source>
        <translation>aún ninguno</translation>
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
        <translation>%1: aún no hay reacciones</translation>
    </message>
    <message>
        <source>%1: median %2,  90th percentile %3,  hit rate %4</source>
        <translation>%1: mediana %2,  percentil 90 %3,  acierto %4</translation>
    </message>
    <message>
        <source>Export Reaction History</source>
        <translation>Exportar el historial de reacciones</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Zuppix Statistics</source>
        <translation>Estadísticas de Zuppix</translation>
    </message>
    <message>
        <source>Your Reaction Times</source>
        <translation>Tus tiempos de reacción</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>By game</source>
        <translation>Por partida</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source>With no data folder nothing is recorded.</source>
        <translation>Sin carpeta de datos no se guarda nada.</translation>
    </message>
    <message>
        <source>Recorded in %1. Nothing of it leaves this computer.</source>
        <translation>Guardado en %1. Nada de esto sale de este ordenador.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln damaged lines of the history were skipped.</source>
        <translation>
            <numerusform>Se omitió %Ln línea dañada del historial.</numerusform>
            <numerusform>Se omitieron %Ln líneas dañadas del historial.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history does not begin as Zuppix&apos;s histories do: it will be kept aside, and a new one begun, when the next reaction is recorded.</source>
        <translation>El historial no empieza como los de Zuppix: se apartará y se empezará uno nuevo cuando se guarde la próxima reacción.</translation>
    </message>
    <message>
        <source>The history was written by a newer version of Zuppix: what this version can read is shown, and no reactions are added to it.</source>
        <translation>El historial lo escribió una versión más nueva de Zuppix: se muestra lo que esta versión puede leer y no se le añaden reacciones.</translation>
    </message>
    <message>
        <source>Recent reactions could not be kept: %1</source>
        <translation>No se pudieron guardar las últimas reacciones: %1</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save every recorded reaction as a CSV file</source>
        <translation>Guardar todas las reacciones en un archivo CSV</translation>
    </message>
    <message>
        <source>No reactions recorded yet. Choose a difficulty and click Play: every block you click is timed, and your times show here.</source>
        <translation>Aún no hay reacciones. Elige una dificultad y haz clic en Jugar: cada bloque que pulses se cronometra, y tus tiempos salen aquí.</translation>
    </message>
    <message>
        <source>No reactions at this difficulty yet. Play a game at it, or choose All to see every difficulty.</source>
        <translation>Aún no hay reacciones en esta dificultad. Juega una partida en ella o elige Todos para ver todas.</translation>
    </message>
    <message>
        <source>Fastest reaction: %1     Best game median: %2     Best level: %3</source>
        <translation>Reacción más rápida: %1     Mejor mediana: %2     Mejor nivel: %3</translation>
    </message>
    <message>
        <source>Games: %1     Targets: %2     Hits: %3     Misses: %4     Hit rate: %5</source>
        <translation>Partidas: %1     Objetivos: %2     Aciertos: %3     Fallos: %4     Acierto: %5</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>En total</translation>
    </message>
    <message>
        <source>refresh rate unknown</source>
        <translation>frecuencia de actualización desconocida</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1&#xa0;Hz</translation>
    </message>
    <message>
        <source>%1 to %2 Hz</source>
        <translation>%1 a %2&#xa0;Hz</translation>
    </message>
    <message>
        <source>%1, some unknown</source>
        <translation>%1, en parte desconocida</translation>
    </message>
    <message>
        <source>timed from the display&apos;s presentation reports</source>
        <translation>medido desde los informes de presentación de la pantalla</translation>
    </message>
    <message>
        <source>timed from the paint&apos;s return, up to a frame early</source>
        <translation>medido desde el final del dibujado, hasta un fotograma antes</translation>
    </message>
    <message>
        <source>timed partly from presentation reports, partly from the paint&apos;s return</source>
        <translation>medido en parte desde informes de presentación, en parte desde el final del dibujado</translation>
    </message>
    <message>
        <source>Display: %1 · %2</source>
        <extracomment>The display&apos;s refresh rate, then where the targets&apos; onsets came from.</extracomment>
        <translation>Pantalla: %1 · %2</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmZuppix</name>
    <message>
        <source>Zuppix (Beginner Level) Top Ten</source>
        <translation>Zuppix: los 10 mejores (novato)</translation>
    </message>
    <message>
        <source>Zuppix (Intermediate Level) Top Ten</source>
        <translation>Zuppix: los 10 mejores (intermedio)</translation>
    </message>
    <message>
        <source>Zuppix (Master Level) Top Ten</source>
        <translation>Zuppix: los 10 mejores (maestro)</translation>
    </message>
    <message>
        <source>BEGINNER   LEVEL</source>
        <translation>NIVEL   NOVATO</translation>
    </message>
    <message>
        <source>INTERMEDIATE   LEVEL</source>
        <translation>NIVEL   INTERMEDIO</translation>
    </message>
    <message>
        <source>MASTER   LEVEL</source>
        <translation>NIVEL   MAESTRO</translation>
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
        <translation>Tu puntuación final</translation>
    </message>
    <message>
        <source>Click Me</source>
        <translation>Haz clic</translation>
    </message>
    <message>
        <source>Click me (or the duck)</source>
        <translation>Haz clic en mí (o en el pato)</translation>
    </message>
    <message>
        <source>Click to visit %1</source>
        <translation>Haz clic para visitar %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Click to start palying Zuppix</source>
        <translation>Haz clic para jugar a Zuppix</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Click to start next level</source>
        <translation>Haz clic para el siguiente nivel</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Click to restart game</source>
        <translation>Haz clic para empezar de nuevo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Click to exit game</source>
        <translation>Haz clic para salir del juego</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Click to repeat current level</source>
        <translation>Haz clic para repetir este nivel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Click for game instructions</source>
        <translation>Haz clic para ver las instrucciones</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Beginner </source>
        <translation>Novato </translation>
    </message>
    <message>
        <source>Recommended for new players</source>
        <translation>Para quien empieza</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Recommended for those who like to rock</source>
        <translation>Para quien quiere marcha</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Recommended for the insane</source>
        <translation>Para locos de remate</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Guardar partida</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Cargar partida</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Es&amp;tadísticas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;How To Play Zuppix</source>
        <translation>&amp;Cómo jugar a Zuppix</translation>
    </message>
    <message>
        <source>&amp;Zuppix Scoring System</source>
        <translation>&amp;Puntuación de Zuppix</translation>
    </message>
    <message>
        <source>&amp;About Zuppix</source>
        <translation>&amp;Acerca de Zuppix</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Enter name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Choose A Difficulty Level</source>
        <translation>Elige un nivel</translation>
    </message>
    <message>
        <source> Too Slow!   Try Again</source>
        <translation> ¡Muy lento!   Otra vez</translation>
    </message>
    <message>
        <source> Good Job!   You  Win</source>
        <translation> ¡Genial!   ¡Has ganado!</translation>
    </message>
    <message>
        <source> Paused   Press P To Go On</source>
        <translation> Pausa   Sigue con P</translation>
    </message>
    <message>
        <source>Zuppix</source>
        <translation>Zuppix</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;onido</translation>
    </message>
</context>
</TS>
