<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aktualisiert: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Nach Updates suchen &gt;</translation>
    </message>
</context>
<context>
    <name>AddHomePage</name>
    <message>
        <source>Add Video Watermark</source>
        <translation>Video-Wasserzeichen hinzufügen</translation>
    </message>
    <message>
        <source>Add customized watermarks (texts or images)</source>
        <translation>Eigene Wasserzeichen hinzufügen (Text oder Bild)</translation>
    </message>
</context>
<context>
    <name>AddImagePage</name>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
</context>
<context>
    <name>AddProcess</name>
    <message>
        <source>No temporary folder for the watermark pictures: %1</source>
        <translation>Kein temporärer Ordner für die Wasserzeichenbilder: %1</translation>
    </message>
</context>
<context>
    <name>AddTextPage</name>
    <message>
        <source>Enter text</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Back&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Zurück&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AreaRangeMenu</name>
    <message>
        <source>Start here</source>
        <translation>Hier beginnen</translation>
    </message>
    <message>
        <source>End here</source>
        <translation>Hier enden</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Ganzes Video</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Reconstruct from motion</source>
        <translation>Aus Bewegung rekonstruieren</translation>
    </message>
    <message>
        <source>Remove transparent logo</source>
        <translation>Transparentes Logo entfernen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Blur (fast)</source>
        <translation>Weichzeichnen (schnell)</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Sie können höchstens 10 Bereiche auswählen.</translation>
    </message>
    <message>
        <source>Please add a video!</source>
        <translation>Bitte fügen Sie ein Video hinzu!</translation>
    </message>
    <message>
        <source>New Features are coming soon...</source>
        <translation>Neue Funktionen folgen in Kürze...</translation>
    </message>
    <message>
        <source>No area covers the picture.</source>
        <translation>Kein Bereich liegt im Bild.</translation>
    </message>
    <message>
        <source>This image cannot be opened.</source>
        <translation>Dieses Bild kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This file cannot be opened as a video.</source>
        <translation>Diese Datei lässt sich nicht als Video öffnen.</translation>
    </message>
    <message>
        <source>No watermark found</source>
        <translation>Kein Wasserzeichen gefunden</translation>
    </message>
</context>
<context>
    <name>BatchSpecs</name>
    <message>
        <source>not a video file</source>
        <translation>keine Videodatei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>another picture shape (%1×%2)</source>
        <translation>anderes Bildformat (%1×%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not take these marks and were not queued:</source>
        <translation>
            <numerusform>%n Datei konnte diese Markierungen nicht übernehmen und wurde nicht eingereiht:</numerusform>
            <numerusform>%n Dateien konnten diese Markierungen nicht übernehmen und wurden nicht eingereiht:</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>not a photo</source>
        <translation>kein Foto</translation>
    </message>
</context>
<context>
    <name>CancelProcessMessageBox</name>
    <message>
        <source>The video is being processed. Are you sure you want to cancel?</source>
        <translation>Das Video wird gerade verarbeitet. Möchten Sie wirklich abbrechen?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>check update</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Alles auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EditAddPage</name>
    <message>
        <source>Add text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Add a text or an image, then select it on the video to change it here.</source>
        <translation>Fügen Sie einen Text oder ein Bild hinzu und wählen Sie es im Video aus, um es hier zu bearbeiten.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Bilddateien (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Beim Beenden wird %1 geschlossen und das Update abgebrochen. 
Wirklich beenden?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>FailedMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The process failed. Please re-upload the video.</source>
        <translation>Die Verarbeitung ist fehlgeschlagen. Bitte laden Sie das Video erneut hoch.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The output folder cannot take the result. Please choose another folder or free some space.</source>
        <translation>Der Ausgabeordner kann das Ergebnis nicht aufnehmen. Bitte wählen Sie einen anderen Ordner oder schaffen Sie Speicherplatz.</translation>
    </message>
</context>
<context>
    <name>FfmpegJob</name>
    <message>
        <source>The output folder does not accept new files: %1</source>
        <translation>Im Zielordner können keine Dateien angelegt werden: %1</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit code %1.</source>
        <translation>ffmpeg wurde mit dem Code %1 beendet.</translation>
    </message>
    <message>
        <source>The result could not be read back.</source>
        <translation>Das Ergebnis konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The result is shorter than the video (%1 s of %2 s).</source>
        <translation>Das Ergebnis ist kürzer als das Video (%1 s von %2 s).</translation>
    </message>
    <message>
        <source>The result has no sound, although the video has.</source>
        <translation>Das Ergebnis hat keinen Ton, obwohl das Video welchen hat.</translation>
    </message>
    <message>
        <source>The result could not be saved as %1.</source>
        <translation>Das Ergebnis konnte nicht als %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>FileNotExistsMessageBox</name>
    <message>
        <source>The video has been deleted!
</source>
        <translation>Das Video wurde gelöscht!
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Remove Video Watermark</source>
        <translation>Video-Wasserzeichen entfernen</translation>
    </message>
    <message>
        <source>Remove watermark from videos with one click</source>
        <translation>Wasserzeichen mit einem Klick aus Videos entfernen</translation>
    </message>
    <message>
        <source>Remove Image Watermark</source>
        <translation>Bild-Wasserzeichen entfernen</translation>
    </message>
    <message>
        <source>Remove watermark from images with one click</source>
        <translation>Wasserzeichen mit einem Klick aus Bildern entfernen</translation>
    </message>
    <message>
        <source>Add Image Watermark</source>
        <translation>Wasserzeichen hinzufügen</translation>
    </message>
    <message>
        <source>Add self-defined watermarks  (texts or images)</source>
        <translation>Eigene Wasserzeichen hinzufügen (Text oder Bild)</translation>
    </message>
    <message>
        <source>Add Video Watermark</source>
        <translation>Video-Wasserzeichen hinzufügen</translation>
    </message>
    <message>
        <source>Add customized watermarks (texts or images)</source>
        <translation>Eigene Wasserzeichen hinzufügen (Text oder Bild)</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>The picture %1 could not be opened: %2</source>
        <translation>Das Bild %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: the file ends before the picture does.</source>
        <translation>Das Bild %1 ist beschädigt: Die Datei endet vor dem Bild.</translation>
    </message>
    <message>
        <source>%1 is no JPEG, PNG, WebP, BMP or TIFF picture.</source>
        <translation>%1 ist kein JPEG-, PNG-, WebP-, BMP- oder TIFF-Bild.</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: %2</source>
        <translation>Das Bild %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>The picture could not be written: %1</source>
        <translation>Das Bild konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>ImageJob</name>
    <message>
        <source>The folder %1 takes no new files.</source>
        <translation>Der Ordner %1 nimmt keine neuen Dateien an.</translation>
    </message>
    <message>
        <source>The result could not be saved as %1.</source>
        <translation>Das Ergebnis konnte nicht als %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>The photo&apos;s details (EXIF, colour profile) could not be written: %1</source>
        <translation>Die Angaben des Fotos (EXIF, Farbprofil) konnten nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>JobQueuePanel</name>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>%1 of %2 ended</source>
        <translation>%1 von %2 beendet</translation>
    </message>
</context>
<context>
    <name>JobRowWidget</name>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>JobSpec</name>
    <message>
        <source>Removal</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Menü&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Remove Video
Watermark</source>
        <translation>Wasserzeichen
entfernen</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hilfe-Center</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add Video
Watermark</source>
        <translation>Wasserzeichen
hinzufügen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Über uns</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) did not finish last time. Run them again?</source>
        <translation>
            <numerusform>%n Auftrag wurde letztes Mal nicht beendet. Erneut ausführen?</numerusform>
            <numerusform>%n Aufträge wurden letztes Mal nicht beendet. Erneut ausführen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Run again</source>
        <translation>Erneut ausführen</translation>
    </message>
    <message>
        <source>Forget them</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>NoOpenerMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>No program on this computer opens this file. Show it in its folder instead?</source>
        <translation>Kein Programm auf diesem Computer öffnet diese Datei. Stattdessen im Ordner anzeigen?</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OutputQualityControl</name>
    <message>
        <source>Same as source</source>
        <translation>Wie die Quelle</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>Kleinere Datei</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message>
        <source>Looks like the original, at about its size.</source>
        <translation>Sieht aus wie das Original, bei ähnlicher Größe.</translation>
    </message>
    <message>
        <source>A smaller file; fine detail may soften.</source>
        <translation>Kleinere Datei; feine Details können weicher werden.</translation>
    </message>
    <message>
        <source>Every pixel kept, for editing; very large.</source>
        <translation>Jedes Pixel bleibt erhalten, zum Bearbeiten; sehr groß.</translation>
    </message>
    <message>
        <source>Output quality:</source>
        <translation>Ausgabequalität:</translation>
    </message>
    <message>
        <source>Keep the source&apos;s codec</source>
        <translation>Codec der Quelle beibehalten</translation>
    </message>
    <message>
        <source>HEVC videos stay HEVC; others are unaffected.</source>
        <translation>HEVC-Videos bleiben HEVC; andere sind nicht betroffen.</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Grafikkarte verwenden</translation>
    </message>
    <message>
        <source>Faster, on this computer&apos;s graphics card.</source>
        <translation>Schneller, auf der Grafikkarte dieses Computers.</translation>
    </message>
</context>
<context>
    <name>PhotoAddPage</name>
    <message>
        <source>Add Image Watermark</source>
        <translation>Wasserzeichen hinzufügen</translation>
    </message>
    <message>
        <source>Add self-defined watermarks  (texts or images)</source>
        <translation>Eigene Wasserzeichen hinzufügen (Text oder Bild)</translation>
    </message>
</context>
<context>
    <name>PhotoRemovePage</name>
    <message>
        <source>Remove Image Watermark</source>
        <translation>Bild-Wasserzeichen entfernen</translation>
    </message>
    <message>
        <source>Remove watermark from images with one click</source>
        <translation>Wasserzeichen mit einem Klick aus Bildern entfernen</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Play / Pause&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Wiedergabe / Pause&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Backward 5s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;5 s zurück&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Forward 5s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;5 s vor&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PreviewToggle</name>
    <message>
        <source>Preview result</source>
        <translation>Ergebnisvorschau</translation>
    </message>
    <message>
        <source>Areas not set to &quot;Blur (fast)&quot; are rebuilt from the pictures before this one.</source>
        <translation>Bereiche, die nicht auf „Weichzeichnen (schnell)“ stehen, werden aus den Bildern vor diesem rekonstruiert.</translation>
    </message>
    <message>
        <source>The saved video also uses the pictures after it and studies the whole video.</source>
        <translation>Das gespeicherte Video nutzt auch die Bilder danach und analysiert das ganze Video.</translation>
    </message>
    <message>
        <source>Preparing the rebuilt areas: %1%</source>
        <translation>Rekonstruierte Bereiche werden vorbereitet: %1%</translation>
    </message>
</context>
<context>
    <name>QuitProcessMessageBox</name>
    <message>
        <source>Once quit the software, the process will be terminated. Are you sure you want to quit?</source>
        <translation>Wenn Sie das Programm beenden, wird die Verarbeitung abgebrochen. Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Remove Video Watermark</source>
        <translation>Video-Wasserzeichen entfernen</translation>
    </message>
    <message>
        <source>Remove watermark from video with one click</source>
        <translation>Wasserzeichen mit einem Klick aus dem Video entfernen</translation>
    </message>
</context>
<context>
    <name>RemoveSuccessMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Congratulations! The watermark has been successfully removed.</source>
        <translation>Fertig! Das Wasserzeichen wurde erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Back&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Zurück&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Werkzeug:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Add an area to remove&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Zu entfernenden Bereich hinzufügen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop search (%1%)</source>
        <translation>Suche beenden (%1%)</translation>
    </message>
    <message>
        <source>Find watermark</source>
        <translation>Wasserzeichen finden</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>SuccessMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Congratulations! The watermark has been successfully added.</source>
        <translation>Fertig! Das Wasserzeichen wurde erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>TimeLeftEstimate</name>
    <message>
        <source>Almost done</source>
        <translation>Fast fertig</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Noch etwa %1 s</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Noch etwa %1 min</translation>
    </message>
    <message>
        <source>About %1 min %2 s left</source>
        <translation>Noch etwa %1 min %2 s</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Sie verwenden die neueste Version %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Die neue Version %1 ist verfügbar. Jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Could not check for updates. Please try again later.</source>
        <translation>Suche nach Updates fehlgeschlagen. Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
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
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Update Required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message>
        <source>Version %1 is required to keep using %2. Please update now.</source>
        <translation>Für %2 wird Version %1 benötigt. Bitte jetzt aktualisieren.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Alles auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Sie verwenden die neueste Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates werden geladen</translation>
    </message>
    <message>
        <source>Downloading the new version...</source>
        <translation>Neue Version wird geladen...</translation>
    </message>
    <message>
        <source>The download did not finish.</source>
        <translation>Der Download wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Please download the new version from our website.</source>
        <translation>Bitte laden Sie die neue Version von unserer Website herunter.</translation>
    </message>
    <message>
        <source>The download is damaged. Please try again.</source>
        <translation>Der Download ist beschädigt. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier herunterladen &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Im Hintergrund</translation>
    </message>
    <message>
        <source>The download is complete. Installing the new version...</source>
        <translation>Der Download ist abgeschlossen. Die neue Version wird installiert...</translation>
    </message>
    <message>
        <source>The installer of the new version has been started.</source>
        <translation>Das Installationsprogramm der neuen Version wurde gestartet.</translation>
    </message>
    <message>
        <source>The new version has been installed.</source>
        <translation>Die neue Version wurde installiert.</translation>
    </message>
    <message>
        <source>The new version could not be installed.</source>
        <translation>Die neue Version konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>The new version needs administrator rights to install, and they were not given.</source>
        <translation>Die neue Version braucht zur Installation Administratorrechte, die nicht erteilt wurden.</translation>
    </message>
    <message>
        <source>Show the package in its folder</source>
        <translation>Paket im Ordner anzeigen</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation>Videodateien (%1)</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Datei hinzufügen</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Bilddateien (%1)</translation>
    </message>
</context>
<context>
    <name>VideoWorkflowPage</name>
    <message>
        <source>Change file location</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Pfad ändern</translation>
    </message>
    <message>
        <source>Open saved folder</source>
        <translation>Zielordner öffnen</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Quellordner</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Change path&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Pfad ändern&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Open folder&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Ordner öffnen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Wird verarbeitet…</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Cancel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Abbrechen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message numerus="yes">
        <source>+ %n more file(s)</source>
        <translation>
            <numerusform>+ %n weitere Datei</numerusform>
            <numerusform>+ %n weitere Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Start queues these too, with the same marks:</source>
        <translation>Beim Starten werden auch diese mit denselben Markierungen eingereiht:</translation>
    </message>
</context>
</TS>
