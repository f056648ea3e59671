<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Bijgewerkt: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Controleren op updates &gt;</translation>
    </message>
</context>
<context>
    <name>AddHomePage</name>
    <message>
        <source>Add Video Watermark</source>
        <translation>Watermerk aan video toevoegen</translation>
    </message>
    <message>
        <source>Add customized watermarks (texts or images)</source>
        <translation>Voeg eigen watermerken toe (tekst of afbeelding)</translation>
    </message>
</context>
<context>
    <name>AddImagePage</name>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Dekking:</translation>
    </message>
</context>
<context>
    <name>AddProcess</name>
    <message>
        <source>No temporary folder for the watermark pictures: %1</source>
        <translation>Geen tijdelijke map voor de watermerkafbeeldingen: %1</translation>
    </message>
</context>
<context>
    <name>AddTextPage</name>
    <message>
        <source>Enter text</source>
        <translation>Tekst invoeren</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Lettertype:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Dekking:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Kleur kiezen</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Back&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Terug&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Hier eindigen</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Hele video</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Reconstruct from motion</source>
        <translation>Reconstrueren uit beweging</translation>
    </message>
    <message>
        <source>Remove transparent logo</source>
        <translation>Transparant logo verwijderen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Opvullen</translation>
    </message>
    <message>
        <source>Blur (fast)</source>
        <translation>Vervagen (snel)</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Je kunt maximaal 10 gebieden selecteren.</translation>
    </message>
    <message>
        <source>Please add a video!</source>
        <translation>Voeg een video toe!</translation>
    </message>
    <message>
        <source>New Features are coming soon...</source>
        <translation>Nieuwe functies komen binnenkort...</translation>
    </message>
    <message>
        <source>No area covers the picture.</source>
        <translation>Geen enkel gebied valt binnen het beeld.</translation>
    </message>
    <message>
        <source>This image cannot be opened.</source>
        <translation>Deze afbeelding kan niet worden geopend.</translation>
    </message>
    <message>
        <source>This file cannot be opened as a video.</source>
        <translation>Dit bestand kan niet als video worden geopend.</translation>
    </message>
    <message>
        <source>No watermark found</source>
        <translation>Geen watermerk gevonden</translation>
    </message>
</context>
<context>
    <name>BatchSpecs</name>
    <message>
        <source>not a video file</source>
        <translation>geen videobestand</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>onleesbaar</translation>
    </message>
    <message>
        <source>another picture shape (%1×%2)</source>
        <translation>andere beeldverhouding (%1×%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not take these marks and were not queued:</source>
        <translation>
            <numerusform>%n bestand kan deze markeringen niet overnemen en is niet in de wachtrij gezet:</numerusform>
            <numerusform>%n bestanden kunnen deze markeringen niet overnemen en zijn niet in de wachtrij gezet:</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>not a photo</source>
        <translation>geen foto</translation>
    </message>
</context>
<context>
    <name>CancelProcessMessageBox</name>
    <message>
        <source>The video is being processed. Are you sure you want to cancel?</source>
        <translation>De video wordt verwerkt. Weet je zeker dat je wilt annuleren?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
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
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Je bent helemaal bij!</translation>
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
        <translation>Tekst toevoegen</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Beeld toevoegen</translation>
    </message>
    <message>
        <source>Add a text or an image, then select it on the video to change it here.</source>
        <translation>Voeg een tekst of afbeelding toe en selecteer die in de video om hem hier te bewerken.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Afbeeldingen (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Afsluiten sluit %1 en stopt de update. 
Weet je zeker dat je wilt afsluiten?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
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
        <translation>Let op</translation>
    </message>
    <message>
        <source>The process failed. Please re-upload the video.</source>
        <translation>Verwerken mislukt. Upload de video opnieuw.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The output folder cannot take the result. Please choose another folder or free some space.</source>
        <translation>De uitvoermap kan het resultaat niet opnemen. Kies een andere map of maak ruimte vrij.</translation>
    </message>
</context>
<context>
    <name>FfmpegJob</name>
    <message>
        <source>The output folder does not accept new files: %1</source>
        <translation>De doelmap accepteert geen nieuwe bestanden: %1</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit code %1.</source>
        <translation>ffmpeg is gestopt met code %1.</translation>
    </message>
    <message>
        <source>The result could not be read back.</source>
        <translation>Het resultaat kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The result is shorter than the video (%1 s of %2 s).</source>
        <translation>Het resultaat is korter dan de video (%1 s van %2 s).</translation>
    </message>
    <message>
        <source>The result has no sound, although the video has.</source>
        <translation>Het resultaat heeft geen geluid, terwijl de video dat wel heeft.</translation>
    </message>
    <message>
        <source>The result could not be saved as %1.</source>
        <translation>Het resultaat kan niet worden opgeslagen als %1.</translation>
    </message>
</context>
<context>
    <name>FileNotExistsMessageBox</name>
    <message>
        <source>The video has been deleted!
</source>
        <translation>De video is verwijderd!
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
        <translation>Watermerk uit video verwijderen</translation>
    </message>
    <message>
        <source>Remove watermark from videos with one click</source>
        <translation>Verwijder met één klik watermerken uit video&apos;s</translation>
    </message>
    <message>
        <source>Remove Image Watermark</source>
        <translation>Watermerk uit afbeelding verwijderen</translation>
    </message>
    <message>
        <source>Remove watermark from images with one click</source>
        <translation>Verwijder met één klik watermerken uit afbeeldingen</translation>
    </message>
    <message>
        <source>Add Image Watermark</source>
        <translation>Watermerk toevoegen</translation>
    </message>
    <message>
        <source>Add self-defined watermarks  (texts or images)</source>
        <translation>Voeg eigen watermerken toe (tekst of afbeelding)</translation>
    </message>
    <message>
        <source>Add Video Watermark</source>
        <translation>Watermerk aan video toevoegen</translation>
    </message>
    <message>
        <source>Add customized watermarks (texts or images)</source>
        <translation>Voeg eigen watermerken toe (tekst of afbeelding)</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>The picture %1 could not be opened: %2</source>
        <translation>De afbeelding %1 kon niet worden geopend: %2</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: the file ends before the picture does.</source>
        <translation>De afbeelding %1 is beschadigd: het bestand eindigt voordat de afbeelding dat doet.</translation>
    </message>
    <message>
        <source>%1 is no JPEG, PNG, WebP, BMP or TIFF picture.</source>
        <translation>%1 is geen JPEG-, PNG-, WebP-, BMP- of TIFF-afbeelding.</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: %2</source>
        <translation>De afbeelding %1 is beschadigd: %2</translation>
    </message>
    <message>
        <source>The picture could not be written: %1</source>
        <translation>De afbeelding kon niet worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>ImageJob</name>
    <message>
        <source>The folder %1 takes no new files.</source>
        <translation>De map %1 neemt geen nieuwe bestanden aan.</translation>
    </message>
    <message>
        <source>The result could not be saved as %1.</source>
        <translation>Het resultaat kan niet worden opgeslagen als %1.</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>The photo&apos;s details (EXIF, colour profile) could not be written: %1</source>
        <translation>De gegevens van de foto (EXIF, kleurprofiel) konden niet worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>JobQueuePanel</name>
    <message>
        <source>Queue</source>
        <translation>Wachtrij</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>%1 of %2 ended</source>
        <translation>%1 van %2 klaar</translation>
    </message>
</context>
<context>
    <name>JobRowWidget</name>
    <message>
        <source>Waiting</source>
        <translation>Wacht</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Tonen in map</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>JobSpec</name>
    <message>
        <source>Removal</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Watermerk</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Remove Video
Watermark</source>
        <translation>Videowatermerk
verwijderen</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Helpcentrum</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Add Video
Watermark</source>
        <translation>Videowatermerk
toevoegen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Over ons</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) did not finish last time. Run them again?</source>
        <translation>
            <numerusform>%n taak is de vorige keer niet voltooid. Opnieuw uitvoeren?</numerusform>
            <numerusform>%n taken zijn de vorige keer niet voltooid. Opnieuw uitvoeren?</numerusform>
        </translation>
    </message>
    <message>
        <source>Run again</source>
        <translation>Opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>Forget them</source>
        <translation>Vergeten</translation>
    </message>
</context>
<context>
    <name>NoOpenerMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>No program on this computer opens this file. Show it in its folder instead?</source>
        <translation>Geen programma op deze computer opent dit bestand. In plaats daarvan in de map tonen?</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Tonen in map</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>OutputQualityControl</name>
    <message>
        <source>Same as source</source>
        <translation>Zoals de bron</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>Kleiner bestand</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verliesvrij</translation>
    </message>
    <message>
        <source>Looks like the original, at about its size.</source>
        <translation>Ziet eruit als het origineel, bij vergelijkbare grootte.</translation>
    </message>
    <message>
        <source>A smaller file; fine detail may soften.</source>
        <translation>Kleiner bestand; fijne details kunnen zachter worden.</translation>
    </message>
    <message>
        <source>Every pixel kept, for editing; very large.</source>
        <translation>Elke pixel blijft behouden, om te bewerken; zeer groot.</translation>
    </message>
    <message>
        <source>Output quality:</source>
        <translation>Uitvoerkwaliteit:</translation>
    </message>
    <message>
        <source>Keep the source&apos;s codec</source>
        <translation>Codec van de bron behouden</translation>
    </message>
    <message>
        <source>HEVC videos stay HEVC; others are unaffected.</source>
        <translation>HEVC-video&apos;s blijven HEVC; andere veranderen niet.</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Grafische kaart gebruiken</translation>
    </message>
    <message>
        <source>Faster, on this computer&apos;s graphics card.</source>
        <translation>Sneller, op de grafische kaart van deze computer.</translation>
    </message>
</context>
<context>
    <name>PhotoAddPage</name>
    <message>
        <source>Add Image Watermark</source>
        <translation>Watermerk toevoegen</translation>
    </message>
    <message>
        <source>Add self-defined watermarks  (texts or images)</source>
        <translation>Voeg eigen watermerken toe (tekst of afbeelding)</translation>
    </message>
</context>
<context>
    <name>PhotoRemovePage</name>
    <message>
        <source>Remove Image Watermark</source>
        <translation>Watermerk uit afbeelding verwijderen</translation>
    </message>
    <message>
        <source>Remove watermark from images with one click</source>
        <translation>Verwijder met één klik watermerken uit afbeeldingen</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Play / Pause&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Afspelen / Pauzeren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Backward 5s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;5 s terug&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Forward 5s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;5 s vooruit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PreviewToggle</name>
    <message>
        <source>Preview result</source>
        <translation>Resultaat bekijken</translation>
    </message>
    <message>
        <source>Areas not set to &quot;Blur (fast)&quot; are rebuilt from the pictures before this one.</source>
        <translation>Gebieden die niet op &quot;Vervagen (snel)&quot; staan, worden opgebouwd uit de beelden vóór dit beeld.</translation>
    </message>
    <message>
        <source>The saved video also uses the pictures after it and studies the whole video.</source>
        <translation>De opgeslagen video gebruikt ook de beelden erna en analyseert de hele video.</translation>
    </message>
    <message>
        <source>Preparing the rebuilt areas: %1%</source>
        <translation>Herbouwde gebieden voorbereiden: %1%</translation>
    </message>
</context>
<context>
    <name>QuitProcessMessageBox</name>
    <message>
        <source>Once quit the software, the process will be terminated. Are you sure you want to quit?</source>
        <translation>Als je het programma afsluit, wordt de verwerking gestopt. Weet je zeker dat je wilt afsluiten?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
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
        <translation>Watermerk uit video verwijderen</translation>
    </message>
    <message>
        <source>Remove watermark from video with one click</source>
        <translation>Verwijder met één klik het watermerk uit de video</translation>
    </message>
</context>
<context>
    <name>RemoveSuccessMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Congratulations! The watermark has been successfully removed.</source>
        <translation>Klaar! Het watermerk is verwijderd.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Back&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Terug&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Gereedschap:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Add an area to remove&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Te verwijderen gebied toevoegen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop search (%1%)</source>
        <translation>Zoeken stoppen (%1%)</translation>
    </message>
    <message>
        <source>Find watermark</source>
        <translation>Watermerk zoeken</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Let op</translation>
    </message>
    <message>
        <source>Congratulations! The watermark has been successfully added.</source>
        <translation>Klaar! Het watermerk is toegevoegd.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
</context>
<context>
    <name>TimeLeftEstimate</name>
    <message>
        <source>Almost done</source>
        <translation>Bijna klaar</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Nog ongeveer %1 s</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Nog ongeveer %1 min</translation>
    </message>
    <message>
        <source>About %1 min %2 s left</source>
        <translation>Nog ongeveer %1 min %2 s</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Je hebt de nieuwste versie %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Er is een nieuwe versie %1 beschikbaar. Nu bijwerken?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Could not check for updates. Please try again later.</source>
        <translation>Kan niet controleren op updates. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Update Required</source>
        <translation>Update vereist</translation>
    </message>
    <message>
        <source>Version %1 is required to keep using %2. Please update now.</source>
        <translation>Versie %1 is vereist om %2 te blijven gebruiken. Werk nu bij.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Je bent helemaal bij!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Je hebt de nieuwste versie %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates downloaden</translation>
    </message>
    <message>
        <source>Downloading the new version...</source>
        <translation>Nieuwe versie downloaden...</translation>
    </message>
    <message>
        <source>The download did not finish.</source>
        <translation>De download is niet voltooid.</translation>
    </message>
    <message>
        <source>Please download the new version from our website.</source>
        <translation>Download de nieuwe versie via onze website.</translation>
    </message>
    <message>
        <source>The download is damaged. Please try again.</source>
        <translation>De download is beschadigd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Op achtergrond</translation>
    </message>
    <message>
        <source>The download is complete. Installing the new version...</source>
        <translation>De download is voltooid. De nieuwe versie wordt geïnstalleerd...</translation>
    </message>
    <message>
        <source>The installer of the new version has been started.</source>
        <translation>Het installatieprogramma van de nieuwe versie is gestart.</translation>
    </message>
    <message>
        <source>The new version has been installed.</source>
        <translation>De nieuwe versie is geïnstalleerd.</translation>
    </message>
    <message>
        <source>The new version could not be installed.</source>
        <translation>De nieuwe versie kon niet worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>The new version needs administrator rights to install, and they were not given.</source>
        <translation>De nieuwe versie heeft beheerdersrechten nodig om te installeren, en die zijn niet gegeven.</translation>
    </message>
    <message>
        <source>Show the package in its folder</source>
        <translation>Pakket in de map tonen</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation>Video&apos;s (%1)</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Bestand toevoegen</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Afbeeldingsbestanden (%1)</translation>
    </message>
</context>
<context>
    <name>VideoWorkflowPage</name>
    <message>
        <source>Change file location</source>
        <translation>Opslaglocatie wijzigen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Pad wijzigen</translation>
    </message>
    <message>
        <source>Open saved folder</source>
        <translation>Doelmap openen</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>Opslaglocatie:</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Bronmap</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Change path&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Pad wijzigen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Open folder&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Map openen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Bezig met verwerken…</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Cancel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Annuleren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message numerus="yes">
        <source>+ %n more file(s)</source>
        <translation>
            <numerusform>+ nog %n bestand</numerusform>
            <numerusform>+ nog %n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Start queues these too, with the same marks:</source>
        <translation>Bij het starten gaan deze ook in de wachtrij, met dezelfde markeringen:</translation>
    </message>
</context>
</TS>
