<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FileMessages</name>
    <message>
        <source>another copy of Zuppix has held the lock file %1 for too long.</source>
        <translation>une autre copie de Zuppix garde le fichier de verrou %1 depuis trop longtemps.</translation>
    </message>
    <message>
        <source>the disk is full, so the lock file %1 cannot be made.</source>
        <translation>le disque est plein&#xa0;: impossible de créer le fichier de verrou %1.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to.</source>
        <translation>impossible d’écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>%1, where Zuppix keeps its lock file, is a folder or something else that is not a plain file. Remove or rename it.</source>
        <translation>%1, où Zuppix garde son fichier de verrou, est un dossier ou autre chose qu’un simple fichier. Supprimez-le ou renommez-le.</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2.</source>
        <translation>impossible de créer le fichier de verrou %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un simple fichier</translation>
    </message>
    <message>
        <source>not all of it could be written (is the disk full?)</source>
        <translation>il n’a pas pu être écrit en entier (le disque est-il plein&#xa0;?)</translation>
    </message>
    <message>
        <source>it was written by a newer version of Zuppix</source>
        <translation>il a été écrit par une version plus récente de Zuppix</translation>
    </message>
    <message>
        <source>it is %1, far larger than play could ever make it, so Zuppix does not read it</source>
        <translation>il fait %1, bien plus que ce qu’une partie pourrait produire, donc Zuppix ne le lit pas</translation>
    </message>
    <message>
        <source>
The file will be kept as %1 when scores are next saved.</source>
        <translation>
Le fichier sera conservé sous %1 au prochain enregistrement des scores.</translation>
    </message>
    <message>
        <source>
It will be kept as %1 before the list of saved games is next written.</source>
        <translation>
Il sera conservé sous %1 avant la prochaine écriture de la liste des parties.</translation>
    </message>
    <message>
        <source>
The file will be kept as %1 when it is next saved.</source>
        <translation>
Le fichier sera conservé sous %1 au prochain enregistrement.</translation>
    </message>
    <message>
        <source>Another copy of Zuppix holds the lock file %1, so %2 cannot be written yet. Zuppix waits for it to let go, and you can play on meanwhile.</source>
        <translation>Une autre copie de Zuppix garde le fichier de verrou %1&#xa0;: %2 ne peut pas encore être écrit. Zuppix attend qu’elle le libère, et vous pouvez continuer à jouer en attendant.</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Ne plus attendre</translation>
    </message>
    <message>
        <source>The game was not saved: you stopped waiting for another copy of Zuppix, which holds the lock file %1.</source>
        <translation>La partie n’a pas été enregistrée&#xa0;: vous avez cessé d’attendre l’autre copie de Zuppix, qui garde le fichier de verrou %1.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossible de lire le fichier %1&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d’écrire le fichier %1&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>Cannot keep %1 aside as %2 before replacing it:
%3.</source>
        <translation>Impossible de mettre %1 de côté sous %2 avant de le remplacer&#xa0;:
%3.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
it is a link to %2, and Zuppix does not write through links. Nothing was changed.</source>
        <translation>Impossible d’écrire le fichier %1&#xa0;:
c’est un lien vers %2, et Zuppix n’écrit pas à travers les liens. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
</source>
        <translation>Impossible d’écrire le fichier %1&#xa0;:
</translation>
    </message>
    <message>
        <source>%1 was not written: you stopped waiting for another copy of Zuppix, which holds the lock file %2.</source>
        <translation>%1 n’a pas été écrit&#xa0;: vous avez cessé d’attendre l’autre copie de Zuppix, qui garde le fichier de verrou %2.</translation>
    </message>
    <message>
        <source>%1 holds more than Zuppix can read; what it could read is shown.
The file will be kept as %2 when it is next saved.</source>
        <translation>%1 contient plus que ce que Zuppix peut lire&#xa0;; ce qui a pu être lu est affiché.
Le fichier sera conservé sous %2 au prochain enregistrement.</translation>
    </message>
    <message>
        <source>Zuppix could not remove what an interrupted save left in %1:
%2: %3.</source>
        <translation>Zuppix n’a pas pu supprimer ce qu’un enregistrement interrompu a laissé dans %1&#xa0;:
%2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Some high scores in %1 could not be read and were reset.</source>
        <translation>Certains scores de %1 étaient illisibles et ont été remis à zéro.</translation>
    </message>
    <message>
        <source>Some names in %1 could not be read; only the saved games that could be read are listed. Their files are all still there.</source>
        <translation>Certains noms de %1 sont illisibles&#xa0;; seules les parties lisibles sont affichées. Tous leurs fichiers sont toujours là.</translation>
    </message>
    <message>
        <source>Zuppix cannot find a folder of your own for scores and saved games (%1 is not set). You can play, but nothing will be saved.</source>
        <translation>Zuppix ne trouve pas de dossier personnel pour les scores et les parties (%1 n’est pas défini). Vous pouvez jouer, mais rien ne sera enregistré.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for scores and saved games.</source>
        <translation>Impossible de créer le dossier %1 pour les scores et les parties.</translation>
    </message>
    <message>
        <source>Games cannot be saved: Zuppix has no folder of your own to keep them in (HOME is not set).</source>
        <translation>Impossible d’enregistrer les parties&#xa0;: Zuppix n’a pas de dossier personnel où les garder (HOME n’est pas défini).</translation>
    </message>
    <message>
        <source>You must complete at least 1 level before you can save the game.</source>
        <translation>Terminez au moins 1 niveau avant d’enregistrer la partie.</translation>
    </message>
    <message>
        <source>You cannot save a completed game.</source>
        <translation>Une partie terminée ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>No difficulty was chosen, so the score cannot be entered.</source>
        <translation>Aucune difficulté n’a été choisie&#xa0;: le score ne peut pas être inscrit.</translation>
    </message>
    <message>
        <source>Choose a difficulty before saving the game.</source>
        <translation>Choisissez une difficulté avant d’enregistrer la partie.</translation>
    </message>
    <message>
        <source>Zuppix cannot save more than 100 game files</source>
        <translation>Zuppix ne peut pas enregistrer plus de 100 parties</translation>
    </message>
    <message>
        <source>No game files are currently saved</source>
        <translation>Aucune partie n’est enregistrée pour l’instant</translation>
    </message>
    <message>
        <source>Type a name for the game.</source>
        <translation>Tapez un nom pour la partie.</translation>
    </message>
    <message>
        <source>A game name cannot contain control characters.</source>
        <translation>Un nom de partie ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A game name cannot contain any of these characters: &lt; &gt; : &quot; / \ | ? *</source>
        <translation>Un nom de partie ne peut contenir aucun de ces caractères&#xa0;: &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>That game name is too long.</source>
        <translation>Ce nom de partie est trop long.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of one of Zuppix&apos;s own files. Choose another name.</source>
        <translation>«&#xa0;%1&#xa0;» est le nom d’un fichier de Zuppix. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a name the system keeps for a device. Choose another name.</source>
        <translation>«&#xa0;%1&#xa0;» est un nom réservé par le système à un périphérique. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; would lead outside the folder of saved games.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» sortirait du dossier des parties enregistrées.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of one of Zuppix&apos;s own files, not of a saved game.</source>
        <translation>«&#xa0;%1&#xa0;» est le nom d’un fichier de Zuppix, pas d’une partie enregistrée.</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2 is missing.</source>
        <translation>Impossible de charger la partie «&#xa0;%1&#xa0;»&#xa0;:
%2 est introuvable.</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2 is damaged.</source>
        <translation>Impossible de charger la partie «&#xa0;%1&#xa0;»&#xa0;:
%2 est endommagé.</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; has all %2 levels completed: there is no level left to play.</source>
        <translation>La partie «&#xa0;%1&#xa0;» a ses %2 niveaux terminés&#xa0;: il ne reste aucun niveau à jouer.</translation>
    </message>
    <message>
        <source>Cannot export to the standard output:
</source>
        <translation>Impossible d’exporter vers la sortie standard&#xa0;:
</translation>
    </message>
    <message>
        <source>Cannot export to %1:
</source>
        <translation>Impossible d’exporter vers %1&#xa0;:
</translation>
    </message>
    <message>
        <source>it is %1, one of Zuppix&apos;s own files. Nothing was written; choose another file.</source>
        <translation>c’est %1, un fichier de Zuppix. Rien n’a été écrit&#xa0;; choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>There is no data folder to read the reaction history from: Zuppix has no folder of your own to keep its files in.</source>
        <translation>Aucun dossier de données où lire l’historique des réactions&#xa0;: Zuppix n’a pas de dossier personnel pour ses fichiers.</translation>
    </message>
    <message>
        <source>There is no data folder to read the reaction history from: %1 is not a folder.</source>
        <translation>Aucun dossier de données où lire l’historique des réactions&#xa0;: %1 n’est pas un dossier.</translation>
    </message>
    <message>
        <source>Cannot write to the standard output:
%1.</source>
        <translation>Impossible d’écrire sur la sortie standard&#xa0;:
%1.</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; was taken off the list, but %2 could not be deleted:
%3.</source>
        <translation>La partie «&#xa0;%1&#xa0;» a été retirée de la liste, mais %2 n’a pas pu être supprimé&#xa0;:
%3.</translation>
    </message>
    <message>
        <source>%1 held a saved game that was not in the list of saved games.</source>
        <translation>%1 contenait une partie absente de la liste des parties enregistrées.</translation>
    </message>
    <message>
        <source>%1 could not be read as one of Zuppix&apos;s own files.</source>
        <translation>%1 n’a pas pu être lu comme un fichier de Zuppix.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <source> It was kept as %1 before it was replaced.</source>
        <translation> Il a été conservé sous %1 avant d’être remplacé.</translation>
    </message>
    <message>
        <source>
Your reaction times are recorded in a new history from now on.</source>
        <translation>
Vos temps de réaction sont désormais enregistrés dans un nouvel historique.</translation>
    </message>
    <message>
        <source>
Zuppix leaves it as it is, so your reaction times are not recorded while you play this version.</source>
        <translation>
Zuppix le laisse tel quel&#xa0;: vos temps de réaction ne sont pas enregistrés avec cette version.</translation>
    </message>
    <message>
        <source>
Until that is put right, your reaction times are not recorded.</source>
        <translation>
Tant que ce n’est pas réglé, vos temps de réaction ne sont pas enregistrés.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l’aide, options propres à Qt comprises.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Start at a zoom: &apos;fit&apos; fills the window, 1 is actual size, or a factor from 0.5 to 4 (e.g. 1.5). Without it the game starts at the zoom chosen last (fit at first). While playing, Ctrl+0 switches between fit and actual size, Ctrl++ and Ctrl+- step it.</source>
        <translation>Démarrer avec ce zoom&#xa0;: &apos;fit&apos; remplit la fenêtre, 1 est la taille réelle, ou un facteur de 0.5 à 4 (p. ex. 1.5). Sans cela, le jeu reprend le dernier zoom choisi (fit au départ). En jeu, Ctrl+0 bascule entre fit et taille réelle, Ctrl++ et Ctrl+- zooment par étapes.</translation>
    </message>
    <message>
        <source>zoom</source>
        <extracomment>The value&apos;s name in --help, as in --zoom &lt;zoom&gt;.</extracomment>
        <translation>zoom</translation>
    </message>
    <message>
        <source>Write every reaction the game has recorded to &lt;file&gt; as CSV (&apos;-&apos; for standard output) and exit, without opening a window.</source>
        <translation>Écrire toutes les réactions enregistrées dans &lt;fichier&gt; au format CSV (&apos;-&apos; pour la sortie standard) et quitter, sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value&apos;s name in --help, as in --export-history &lt;file&gt;.</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Zuppix, a reaction-speed game.</source>
        <translation>Zuppix, un jeu de réflexes.</translation>
    </message>
    <message>
        <source>Try &apos;zuppix --help&apos;.</source>
        <translation>Essayez &apos;zuppix --help&apos;.</translation>
    </message>
    <message>
        <source>--zoom takes &apos;fit&apos;, 1 or a factor from 0.5 to 4, not &apos;%1&apos;</source>
        <translation>--zoom accepte &apos;fit&apos;, 1 ou un facteur de 0.5 à 4, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--export-history takes a file name, or &apos;-&apos; for standard output</source>
        <translation>--export-history attend un nom de fichier, ou &apos;-&apos; pour la sortie standard</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of %1 skipped</source>
        <translation>
            <numerusform>%n ligne endommagée de %1 ignorée</numerusform>
            <numerusform>%n lignes endommagées de %1 ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>Zuppix</source>
        <translation>Zuppix</translation>
    </message>
    <message>
        <source>Play this run without sound: no clips and no beep. Game &gt; Sound (Ctrl+M) turns the sound on and off while playing, and the game remembers that choice.</source>
        <translation>Jouer cette fois sans le son&#xa0;: ni sons ni bip. Partie &gt; Son (Ctrl+M) active et coupe le son en jeu, et le jeu retient ce choix.</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::Board</name>
    <message>
        <source>Each target consists of 1 block</source>
        <translation>Chaque cible compte 1 bloc</translation>
    </message>
    <message>
        <source>Each target consists of %1 blocks</source>
        <translation>Chaque cible compte %1 blocs</translation>
    </message>
    <message>
        <source>Total points for this level</source>
        <translation>Points de ce niveau</translation>
    </message>
    <message>
        <source>Number of tries to complete this level</source>
        <translation>Essais pour finir ce niveau</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niv. %1</translation>
    </message>
    <message>
        <source> Score    Tries</source>
        <translation> Score  Essais</translation>
    </message>
    <message>
        <source>cleared</source>
        <translation>réussie</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>Level %1 score</source>
        <translation>Niveau %1, score</translation>
    </message>
    <message>
        <source>Level %1 tries</source>
        <translation>Niveau %1, essais</translation>
    </message>
    <message>
        <source>Level %1 target %2</source>
        <translation>Niveau %1, cible %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>No block shown</source>
        <translation>Aucun bloc affiché</translation>
    </message>
    <message>
        <source>Blocks shown in cells %1</source>
        <translation>Blocs dans les cases %1</translation>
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
        <translation>Temps de réaction</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>No reactions recorded.</source>
        <translation>Aucune réaction enregistrée.</translation>
    </message>
    <message>
        <source>%1 ms or slower: %2</source>
        <translation>%1 ms ou plus&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 to %2 ms: %3</source>
        <translation>%1 à %2 ms&#xa0;: %3</translation>
    </message>
    <message>
        <source>Median %1, 90th percentile %2. %3.</source>
        <translation>Médiane %1, 90e centile %2. %3.</translation>
    </message>
    <message>
        <source>No games recorded.</source>
        <translation>Aucune partie enregistrée.</translation>
    </message>
    <message>
        <source>Median reaction of each day, oldest first: %1.</source>
        <translation>Réaction médiane de chaque jour, du plus ancien au plus récent&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Median reaction of each game, oldest first: %1.</source>
        <translation>Réaction médiane de chaque partie, de la plus ancienne à la plus récente&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>Réactions</translation>
    </message>
    <message>
        <source>%1+ ms</source>
        <translation>%1+ ms</translation>
    </message>
    <message>
        <source>median</source>
        <translation>médiane</translation>
    </message>
    <message>
        <source>90th percentile</source>
        <translation>90e centile</translation>
    </message>
    <message>
        <source>Median per day (ms)</source>
        <translation>Médiane par jour (ms)</translation>
    </message>
    <message>
        <source>Median per game (ms)</source>
        <translation>Médiane par partie (ms)</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>A free game from the Zuppix team</source>
        <translation>Un jeu gratuit de l’équipe Zuppix</translation>
    </message>
    <message>
        <source>Click Me</source>
        <translation>Cliquez-moi</translation>
    </message>
    <message>
        <source>Click me (or the duck)</source>
        <translation>Cliquez sur moi (ou sur le canard)</translation>
    </message>
    <message>
        <source>Click on link below to visit our Web Site</source>
        <translation>Cliquez sur le lien pour visiter notre site</translation>
    </message>
    <message>
        <source>Click to visit %1</source>
        <translation>Cliquez pour visiter %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Parties Zuppix</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Click here and type a File Name</source>
        <translation>Cliquez ici et tapez un nom</translation>
    </message>
    <message>
        <source>Click Here To</source>
        <translation>Cliquez pour</translation>
    </message>
    <message>
        <source>File Selected</source>
        <translation>Partie choisie</translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Supprimer </translation>
    </message>
    <message>
        <source>Click to delete the File Selected</source>
        <translation>Cliquez pour supprimer la partie choisie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Click to clear selected file</source>
        <translation>Cliquez pour effacer la sélection</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Load A Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Save A Game</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger</translation>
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
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Choose A Level</source>
        <translation>Choisissez un niveau</translation>
    </message>
    <message>
        <source>Rank                      Name                             Score</source>
        <extracomment>Three words over the rank, name and score lists; the spaces are widened to fit.</extracomment>
        <translation>Rang                      Nom                             Score</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Confirmé</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>All Levels</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Choisi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Beginner Level</source>
        <translation>Niveau débutant</translation>
    </message>
    <message>
        <source>Intermediate Level</source>
        <translation>Niveau confirmé</translation>
    </message>
    <message>
        <source>Master Level</source>
        <translation>Niveau maître</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmHowToPlay</name>
    <message>
        <source>How To Play Zuppix</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <translation>Bon jeu&#xa0;!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>o Each new game begins at level 1.</source>
        <translation>o Chaque nouvelle partie commence au niveau 1.</translation>
    </message>
    <message>
        <source>    You proceed through the levels by clicking on each levels targets.</source>
        <translation>    Vous avancez en cliquant sur les cibles de chaque niveau.</translation>
    </message>
    <message>
        <source>    Level 1 has 15 targets, level 2 has 14, ... level 15 has 1 target.</source>
        <translation>    Le niveau 1 a 15 cibles, le niveau 2 en a 14, ... le niveau 15 en a 1.</translation>
    </message>
    <message>
        <source>    As you progress through each level, the difficulty increases.</source>
        <translation>    À chaque niveau, la difficulté augmente.</translation>
    </message>
    <message>
        <source>o Zuppix pauses play after you complete each level.</source>
        <translation>o Zuppix fait une pause après chaque niveau terminé.</translation>
    </message>
    <message>
        <source>    The score and number of tries to complete the level are displayed .</source>
        <translation>    Le score et le nombre d’essais du niveau s’affichent.</translation>
    </message>
    <message>
        <source>    Click Continue to restart the next level. Play will resume in 3 seconds.</source>
        <translation>    Cliquez sur Continuer pour le niveau suivant. Le jeu reprend en 3 secondes.</translation>
    </message>
    <message>
        <source>o Target markers are displayed for each target eliminated at each level.</source>
        <translation>o Un repère s’affiche pour chaque cible éliminée dans un niveau.</translation>
    </message>
    <message>
        <source>o If you lose on any given level, you have the opportunity to Repeat the</source>
        <translation>o Si vous perdez à un niveau, vous pouvez le refaire avec Réessayer</translation>
    </message>
    <message>
        <source>    level or Restart a new game.</source>
        <translation>    ou lancer une nouvelle partie avec Rejouer.</translation>
    </message>
    <message>
        <source>o You may choose to Save the game in play by selecting Save Game from the</source>
        <translation>o Pour enregistrer la partie en cours, choisissez Enregistrer la partie</translation>
    </message>
    <message>
        <source>    Game Menu. The player will be required to enter a name in which to save</source>
        <translation>    dans le menu Partie. Tapez alors un nom pour la partie, ou choisissez</translation>
    </message>
    <message>
        <source>    the game, or select a saved game to overwrite. Only completed levels will</source>
        <translation>    une partie à remplacer. Seuls les niveaux terminés sont</translation>
    </message>
    <message>
        <source>    be saved.</source>
        <translation>    enregistrés.</translation>
    </message>
    <message>
        <source>o You may choose to Load the saved game by selecting Load Game from the</source>
        <translation>o Pour reprendre une partie, choisissez Charger une partie dans le menu</translation>
    </message>
    <message>
        <source>    Game Menu. The player will be required to select the game to load.</source>
        <translation>    Partie, puis la partie à charger.</translation>
    </message>
    <message>
        <source>    Game play will start from where the saved game left off.</source>
        <translation>    Le jeu reprend là où la partie s’était arrêtée.</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmScoring</name>
    <message>
        <source>Zuppix Scoring System</source>
        <translation>Barème de Zuppix</translation>
    </message>
    <message>
        <source>Play Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Points For Completing Level</source>
        <translation>Points pour le niveau terminé</translation>
    </message>
    <message>
        <source>Maximum Bonus Points Awarded For Level</source>
        <translation>Bonus maximum pour le niveau</translation>
    </message>
    <message>
        <source>Maximum Points Per Level</source>
        <translation>Points maximum par niveau</translation>
    </message>
    <message>
        <source>Bonus points are only awarded for levels completed within 1 to 15 tries.  The Fewer the tries, the larger the bonus.</source>
        <translation>Le bonus ne s’obtient que pour un niveau terminé en 1 à 15 essais.  Moins il y a d’essais, plus le bonus est gros.</translation>
    </message>
    <message>
        <source>Highest Possible Score Is 21000</source>
        <translation>Score maximum&#xa0;: 21000</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmStatistics</name>
    <message>
        <source>none yet</source>
        <translation>aucun</translation>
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
        <translation>%1&#xa0;: pas encore de réaction</translation>
    </message>
    <message>
        <source>%1: median %2,  90th percentile %3,  hit rate %4</source>
        <translation>%1&#xa0;: médiane %2,  90e centile %3,  réussite %4</translation>
    </message>
    <message>
        <source>Export Reaction History</source>
        <translation>Exporter l’historique des réactions</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Zuppix Statistics</source>
        <translation>Statistiques de Zuppix</translation>
    </message>
    <message>
        <source>Your Reaction Times</source>
        <translation>Vos temps de réaction</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Confirmé</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>By game</source>
        <translation>Par partie</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>With no data folder nothing is recorded.</source>
        <translation>Sans dossier de données, rien n’est enregistré.</translation>
    </message>
    <message>
        <source>Recorded in %1. Nothing of it leaves this computer.</source>
        <translation>Enregistré dans %1. Rien ne quitte cet ordinateur.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln damaged lines of the history were skipped.</source>
        <translation>
            <numerusform>%Ln ligne endommagée de l’historique a été ignorée.</numerusform>
            <numerusform>%Ln lignes endommagées de l’historique ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history does not begin as Zuppix&apos;s histories do: it will be kept aside, and a new one begun, when the next reaction is recorded.</source>
        <translation>L’historique ne commence pas comme ceux de Zuppix&#xa0;: il sera mis de côté, et un nouveau commencé, à la prochaine réaction enregistrée.</translation>
    </message>
    <message>
        <source>The history was written by a newer version of Zuppix: what this version can read is shown, and no reactions are added to it.</source>
        <translation>L’historique vient d’une version plus récente de Zuppix&#xa0;: ce que cette version peut lire est affiché, et aucune réaction n’y est ajoutée.</translation>
    </message>
    <message>
        <source>Recent reactions could not be kept: %1</source>
        <translation>Les dernières réactions n’ont pas pu être gardées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save every recorded reaction as a CSV file</source>
        <translation>Enregistrer toutes les réactions dans un fichier CSV</translation>
    </message>
    <message>
        <source>No reactions recorded yet. Choose a difficulty and click Play: every block you click is timed, and your times show here.</source>
        <translation>Aucune réaction enregistrée pour l’instant. Choisissez une difficulté et cliquez sur Jouer&#xa0;: chaque bloc cliqué est chronométré, et vos temps s’affichent ici.</translation>
    </message>
    <message>
        <source>No reactions at this difficulty yet. Play a game at it, or choose All to see every difficulty.</source>
        <translation>Pas encore de réaction à cette difficulté. Jouez une partie, ou choisissez Tous pour voir toutes les difficultés.</translation>
    </message>
    <message>
        <source>Fastest reaction: %1     Best game median: %2     Best level: %3</source>
        <translation>Réaction la plus rapide&#xa0;: %1     Meilleure médiane&#xa0;: %2     Meilleur niveau&#xa0;: %3</translation>
    </message>
    <message>
        <source>Games: %1     Targets: %2     Hits: %3     Misses: %4     Hit rate: %5</source>
        <translation>Parties&#xa0;: %1     Cibles&#xa0;: %2     Touchées&#xa0;: %3     Manquées&#xa0;: %4     Réussite&#xa0;: %5</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Cette partie</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>refresh rate unknown</source>
        <translation>fréquence de rafraîchissement inconnue</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1&#xa0;Hz</translation>
    </message>
    <message>
        <source>%1 to %2 Hz</source>
        <translation>%1 à %2&#xa0;Hz</translation>
    </message>
    <message>
        <source>%1, some unknown</source>
        <translation>%1, en partie inconnue</translation>
    </message>
    <message>
        <source>timed from the display&apos;s presentation reports</source>
        <translation>mesuré depuis les rapports de présentation de l&apos;écran</translation>
    </message>
    <message>
        <source>timed from the paint&apos;s return, up to a frame early</source>
        <translation>mesuré depuis la fin du dessin, jusqu&apos;à une image trop tôt</translation>
    </message>
    <message>
        <source>timed partly from presentation reports, partly from the paint&apos;s return</source>
        <translation>mesuré en partie depuis les rapports de présentation, en partie depuis la fin du dessin</translation>
    </message>
    <message>
        <source>Display: %1 · %2</source>
        <extracomment>The display&apos;s refresh rate, then where the targets&apos; onsets came from.</extracomment>
        <translation>Écran&#xa0;: %1 · %2</translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmZuppix</name>
    <message>
        <source>Zuppix (Beginner Level) Top Ten</source>
        <translation>Zuppix – Top 10 (débutant)</translation>
    </message>
    <message>
        <source>Zuppix (Intermediate Level) Top Ten</source>
        <translation>Zuppix – Top 10 (confirmé)</translation>
    </message>
    <message>
        <source>Zuppix (Master Level) Top Ten</source>
        <translation>Zuppix – Top 10 (maître)</translation>
    </message>
    <message>
        <source>BEGINNER   LEVEL</source>
        <translation>NIVEAU   DÉBUTANT</translation>
    </message>
    <message>
        <source>INTERMEDIATE   LEVEL</source>
        <translation>NIVEAU   CONFIRMÉ</translation>
    </message>
    <message>
        <source>MASTER   LEVEL</source>
        <translation>NIVEAU   MAÎTRE</translation>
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
        <translation>Votre score final</translation>
    </message>
    <message>
        <source>Click Me</source>
        <translation>Cliquez-moi</translation>
    </message>
    <message>
        <source>Click me (or the duck)</source>
        <translation>Cliquez sur moi (ou sur le canard)</translation>
    </message>
    <message>
        <source>Click to visit %1</source>
        <translation>Cliquez pour visiter %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Click to start palying Zuppix</source>
        <translation>Cliquez pour jouer à Zuppix</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Click to start next level</source>
        <translation>Cliquez pour le niveau suivant</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Click to restart game</source>
        <translation>Cliquez pour recommencer la partie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Click to exit game</source>
        <translation>Cliquez pour quitter le jeu</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Click to repeat current level</source>
        <translation>Cliquez pour refaire ce niveau</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Click for game instructions</source>
        <translation>Cliquez pour lire les règles</translation>
    </message>
    <message>
        <source>Load Saved Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Beginner </source>
        <translation>Débutant </translation>
    </message>
    <message>
        <source>Recommended for new players</source>
        <translation>Pour les nouveaux joueurs</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Confirmé</translation>
    </message>
    <message>
        <source>Recommended for those who like to rock</source>
        <translation>Pour ceux qui aiment que ça bouge</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Recommended for the insane</source>
        <translation>Pour les fous furieux</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Enregistrer la partie</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Charger une partie</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;How To Play Zuppix</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;Zuppix Scoring System</source>
        <translation>&amp;Barème de Zuppix</translation>
    </message>
    <message>
        <source>&amp;About Zuppix</source>
        <translation>À &amp;propos de Zuppix</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Enter name:</source>
        <translation>Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Choose A Difficulty Level</source>
        <translation>Choisissez un niveau</translation>
    </message>
    <message>
        <source> Too Slow!   Try Again</source>
        <translation> Trop lent&#xa0;!   Réessayez</translation>
    </message>
    <message>
        <source> Good Job!   You  Win</source>
        <translation> Bravo&#xa0;!   Gagné&#xa0;!</translation>
    </message>
    <message>
        <source> Paused   Press P To Go On</source>
        <translation> Pause   P pour reprendre</translation>
    </message>
    <message>
        <source>Zuppix</source>
        <translation>Zuppix</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Son</translation>
    </message>
</context>
</TS>
