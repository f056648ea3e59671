<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aggiornato: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Cerca aggiornamenti &gt;</translation>
    </message>
</context>
<context>
    <name>AddHomePage</name>
    <message>
        <source>Add Video Watermark</source>
        <translation>Aggiungi filigrana video</translation>
    </message>
    <message>
        <source>Add customized watermarks (texts or images)</source>
        <translation>Aggiungi filigrane personalizzate (testi o immagini)</translation>
    </message>
</context>
<context>
    <name>AddImagePage</name>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacità:</translation>
    </message>
</context>
<context>
    <name>AddProcess</name>
    <message>
        <source>No temporary folder for the watermark pictures: %1</source>
        <translation>Nessuna cartella temporanea per le immagini della filigrana: %1</translation>
    </message>
</context>
<context>
    <name>AddTextPage</name>
    <message>
        <source>Enter text</source>
        <translation>Inserisci testo</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Carattere:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacità:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Scegli colore</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Back&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Indietro&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AreaRangeMenu</name>
    <message>
        <source>Start here</source>
        <translation>Inizia qui</translation>
    </message>
    <message>
        <source>End here</source>
        <translation>Termina qui</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Tutto il video</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Reconstruct from motion</source>
        <translation>Ricostruisci dal movimento</translation>
    </message>
    <message>
        <source>Remove transparent logo</source>
        <translation>Rimuovi logo trasparente</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>Blur (fast)</source>
        <translation>Sfoca (veloce)</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Puoi selezionare al massimo 10 aree.</translation>
    </message>
    <message>
        <source>Please add a video!</source>
        <translation>Aggiungi un video!</translation>
    </message>
    <message>
        <source>New Features are coming soon...</source>
        <translation>Nuove funzioni in arrivo...</translation>
    </message>
    <message>
        <source>No area covers the picture.</source>
        <translation>Nessuna area copre l&apos;immagine.</translation>
    </message>
    <message>
        <source>This image cannot be opened.</source>
        <translation>Impossibile aprire questa immagine.</translation>
    </message>
    <message>
        <source>This file cannot be opened as a video.</source>
        <translation>Impossibile aprire questo file come video.</translation>
    </message>
    <message>
        <source>No watermark found</source>
        <translation>Nessuna filigrana trovata</translation>
    </message>
</context>
<context>
    <name>BatchSpecs</name>
    <message>
        <source>not a video file</source>
        <translation>non è un file video</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>another picture shape (%1×%2)</source>
        <translation>altra forma dell&apos;immagine (%1×%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not take these marks and were not queued:</source>
        <translation>
            <numerusform>%n file non può ricevere questi segni e non è stato messo in coda:</numerusform>
            <numerusform>%n file non possono ricevere questi segni e non sono stati messi in coda:</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>not a photo</source>
        <translation>non è una foto</translation>
    </message>
</context>
<context>
    <name>CancelProcessMessageBox</name>
    <message>
        <source>The video is being processed. Are you sure you want to cancel?</source>
        <translation>Il video è in fase di elaborazione. Vuoi davvero annullare?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>check update</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Ricerca aggiornamenti...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Il software è aggiornato!</translation>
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
        <translation>Nuovo testo</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Nuova immagine</translation>
    </message>
    <message>
        <source>Add a text or an image, then select it on the video to change it here.</source>
        <translation>Aggiungi un testo o un&apos;immagine, poi selezionalo sul video per modificarlo qui.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png *.gif)</source>
        <translation>File immagine (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Uscendo, %1 verrà chiuso e l&apos;aggiornamento interrotto. 
Uscire davvero?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
</context>
<context>
    <name>FailedMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The process failed. Please re-upload the video.</source>
        <translation>Elaborazione non riuscita. Carica di nuovo il video.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The output folder cannot take the result. Please choose another folder or free some space.</source>
        <translation>La cartella di destinazione non può accogliere il risultato. Scegli un&apos;altra cartella o libera spazio.</translation>
    </message>
</context>
<context>
    <name>FfmpegJob</name>
    <message>
        <source>The output folder does not accept new files: %1</source>
        <translation>La cartella di destinazione non accetta nuovi file: %1</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit code %1.</source>
        <translation>ffmpeg si è interrotto con il codice %1.</translation>
    </message>
    <message>
        <source>The result could not be read back.</source>
        <translation>Impossibile leggere il risultato.</translation>
    </message>
    <message>
        <source>The result is shorter than the video (%1 s of %2 s).</source>
        <translation>Il risultato è più corto del video (%1 s su %2 s).</translation>
    </message>
    <message>
        <source>The result has no sound, although the video has.</source>
        <translation>Il risultato non ha audio, anche se il video ne ha.</translation>
    </message>
    <message>
        <source>The result could not be saved as %1.</source>
        <translation>Impossibile salvare il risultato come %1.</translation>
    </message>
</context>
<context>
    <name>FileNotExistsMessageBox</name>
    <message>
        <source>The video has been deleted!
</source>
        <translation>Il video è stato eliminato!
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
        <translation>Rimuovi filigrana video</translation>
    </message>
    <message>
        <source>Remove watermark from videos with one click</source>
        <translation>Rimuovi la filigrana dai video con un clic</translation>
    </message>
    <message>
        <source>Remove Image Watermark</source>
        <translation>Rimuovi filigrana immagini</translation>
    </message>
    <message>
        <source>Remove watermark from images with one click</source>
        <translation>Rimuovi la filigrana dalle immagini con un clic</translation>
    </message>
    <message>
        <source>Add Image Watermark</source>
        <translation>Aggiungi filigrana</translation>
    </message>
    <message>
        <source>Add self-defined watermarks  (texts or images)</source>
        <translation>Aggiungi filigrane personalizzate (testo o immagini)</translation>
    </message>
    <message>
        <source>Add Video Watermark</source>
        <translation>Aggiungi filigrana video</translation>
    </message>
    <message>
        <source>Add customized watermarks (texts or images)</source>
        <translation>Aggiungi filigrane personalizzate (testi o immagini)</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>The picture %1 could not be opened: %2</source>
        <translation>Impossibile aprire l&apos;immagine %1: %2</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: the file ends before the picture does.</source>
        <translation>L&apos;immagine %1 è danneggiata: il file termina prima dell&apos;immagine.</translation>
    </message>
    <message>
        <source>%1 is no JPEG, PNG, WebP, BMP or TIFF picture.</source>
        <translation>%1 non è un&apos;immagine JPEG, PNG, WebP, BMP o TIFF.</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: %2</source>
        <translation>L&apos;immagine %1 è danneggiata: %2</translation>
    </message>
    <message>
        <source>The picture could not be written: %1</source>
        <translation>Impossibile scrivere l&apos;immagine: %1</translation>
    </message>
</context>
<context>
    <name>ImageJob</name>
    <message>
        <source>The folder %1 takes no new files.</source>
        <translation>La cartella %1 non accetta nuovi file.</translation>
    </message>
    <message>
        <source>The result could not be saved as %1.</source>
        <translation>Impossibile salvare il risultato come %1.</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>The photo&apos;s details (EXIF, colour profile) could not be written: %1</source>
        <translation>Impossibile scrivere i dati della foto (EXIF, profilo colore): %1</translation>
    </message>
</context>
<context>
    <name>JobQueuePanel</name>
    <message>
        <source>Queue</source>
        <translation>Coda</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>%1 of %2 ended</source>
        <translation>%1 di %2 terminati</translation>
    </message>
</context>
<context>
    <name>JobRowWidget</name>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>JobSpec</name>
    <message>
        <source>Removal</source>
        <translation>Rimozione</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrana</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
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
        <translation>Home</translation>
    </message>
    <message>
        <source>Remove Video
Watermark</source>
        <translation>Rimuovi filigrana
video</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add Video
Watermark</source>
        <translation>Aggiungi filigrana
video</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Informazioni</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e altro %n</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) did not finish last time. Run them again?</source>
        <translation>
            <numerusform>%n lavoro non è terminato l&apos;ultima volta. Eseguirlo di nuovo?</numerusform>
            <numerusform>%n lavori non sono terminati l&apos;ultima volta. Eseguirli di nuovo?</numerusform>
        </translation>
    </message>
    <message>
        <source>Run again</source>
        <translation>Esegui di nuovo</translation>
    </message>
    <message>
        <source>Forget them</source>
        <translation>Dimentica</translation>
    </message>
</context>
<context>
    <name>NoOpenerMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>No program on this computer opens this file. Show it in its folder instead?</source>
        <translation>Nessun programma su questo computer apre questo file. Mostrarlo invece nella sua cartella?</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OutputQualityControl</name>
    <message>
        <source>Same as source</source>
        <translation>Come l&apos;originale</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>File più piccolo</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Senza perdita</translation>
    </message>
    <message>
        <source>Looks like the original, at about its size.</source>
        <translation>Come l&apos;originale, con dimensioni simili.</translation>
    </message>
    <message>
        <source>A smaller file; fine detail may soften.</source>
        <translation>File più piccolo; i dettagli fini possono ammorbidirsi.</translation>
    </message>
    <message>
        <source>Every pixel kept, for editing; very large.</source>
        <translation>Ogni pixel conservato, per il montaggio; molto grande.</translation>
    </message>
    <message>
        <source>Output quality:</source>
        <translation>Qualità di uscita:</translation>
    </message>
    <message>
        <source>Keep the source&apos;s codec</source>
        <translation>Mantieni il codec originale</translation>
    </message>
    <message>
        <source>HEVC videos stay HEVC; others are unaffected.</source>
        <translation>I video HEVC restano HEVC; gli altri non cambiano.</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Usa la scheda grafica</translation>
    </message>
    <message>
        <source>Faster, on this computer&apos;s graphics card.</source>
        <translation>Più veloce, con la scheda grafica di questo computer.</translation>
    </message>
</context>
<context>
    <name>PhotoAddPage</name>
    <message>
        <source>Add Image Watermark</source>
        <translation>Aggiungi filigrana</translation>
    </message>
    <message>
        <source>Add self-defined watermarks  (texts or images)</source>
        <translation>Aggiungi filigrane personalizzate (testo o immagini)</translation>
    </message>
</context>
<context>
    <name>PhotoRemovePage</name>
    <message>
        <source>Remove Image Watermark</source>
        <translation>Rimuovi filigrana immagini</translation>
    </message>
    <message>
        <source>Remove watermark from images with one click</source>
        <translation>Rimuovi la filigrana dalle immagini con un clic</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Play / Pause&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Riproduci / Pausa&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Backward 5s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Indietro 5 s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Forward 5s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Avanti 5 s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PreviewToggle</name>
    <message>
        <source>Preview result</source>
        <translation>Anteprima del risultato</translation>
    </message>
    <message>
        <source>Areas not set to &quot;Blur (fast)&quot; are rebuilt from the pictures before this one.</source>
        <translation>Le aree non impostate su &quot;Sfoca (veloce)&quot; vengono ricostruite dalle immagini precedenti a questa.</translation>
    </message>
    <message>
        <source>The saved video also uses the pictures after it and studies the whole video.</source>
        <translation>Il video salvato usa anche le immagini successive e analizza l&apos;intero video.</translation>
    </message>
    <message>
        <source>Preparing the rebuilt areas: %1%</source>
        <translation>Preparazione delle aree ricostruite: %1%</translation>
    </message>
</context>
<context>
    <name>QuitProcessMessageBox</name>
    <message>
        <source>Once quit the software, the process will be terminated. Are you sure you want to quit?</source>
        <translation>Se esci dal programma, l&apos;elaborazione verrà interrotta. Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Remove Video Watermark</source>
        <translation>Rimuovi filigrana video</translation>
    </message>
    <message>
        <source>Remove watermark from video with one click</source>
        <translation>Rimuovi la filigrana dal video con un clic</translation>
    </message>
</context>
<context>
    <name>RemoveSuccessMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Congratulations! The watermark has been successfully removed.</source>
        <translation>Fatto! La filigrana è stata rimossa.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Back&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Indietro&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Strumento:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Add an area to remove&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Aggiungi un&apos;area da rimuovere&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop search (%1%)</source>
        <translation>Interrompi ricerca (%1%)</translation>
    </message>
    <message>
        <source>Find watermark</source>
        <translation>Trova filigrana</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
</context>
<context>
    <name>SuccessMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Congratulations! The watermark has been successfully added.</source>
        <translation>Fatto! La filigrana è stata aggiunta.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
</context>
<context>
    <name>TimeLeftEstimate</name>
    <message>
        <source>Almost done</source>
        <translation>Quasi finito</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Mancano circa %1 s</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Mancano circa %1 min</translation>
    </message>
    <message>
        <source>About %1 min %2 s left</source>
        <translation>Mancano circa %1 min %2 s</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Hai già l&apos;ultima versione %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>È disponibile la nuova versione %1. Vuoi aggiornare ora?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Could not check for updates. Please try again later.</source>
        <translation>Impossibile cercare aggiornamenti. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Ricerca aggiornamenti...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Update Required</source>
        <translation>Aggiornamento necessario</translation>
    </message>
    <message>
        <source>Version %1 is required to keep using %2. Please update now.</source>
        <translation>Per continuare a usare %2 serve la versione %1. Aggiorna ora.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Il software è aggiornato!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Hai già l&apos;ultima versione %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Download aggiornamenti</translation>
    </message>
    <message>
        <source>Downloading the new version...</source>
        <translation>Download della nuova versione...</translation>
    </message>
    <message>
        <source>The download did not finish.</source>
        <translation>Il download non è stato completato.</translation>
    </message>
    <message>
        <source>Please download the new version from our website.</source>
        <translation>Scarica la nuova versione dal nostro sito web.</translation>
    </message>
    <message>
        <source>The download is damaged. Please try again.</source>
        <translation>Il download è danneggiato. Riprova.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clicca qui per scaricare &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Esegui in background</translation>
    </message>
    <message>
        <source>The download is complete. Installing the new version...</source>
        <translation>Il download è completo. Installazione della nuova versione...</translation>
    </message>
    <message>
        <source>The installer of the new version has been started.</source>
        <translation>Il programma di installazione della nuova versione è stato avviato.</translation>
    </message>
    <message>
        <source>The new version has been installed.</source>
        <translation>La nuova versione è stata installata.</translation>
    </message>
    <message>
        <source>The new version could not be installed.</source>
        <translation>Impossibile installare la nuova versione.</translation>
    </message>
    <message>
        <source>The new version needs administrator rights to install, and they were not given.</source>
        <translation>La nuova versione richiede i diritti di amministratore per l&apos;installazione, che non sono stati concessi.</translation>
    </message>
    <message>
        <source>Show the package in its folder</source>
        <translation>Mostra il pacchetto nella sua cartella</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation>File video (%1)</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Aggiungi file</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>File immagine (%1)</translation>
    </message>
</context>
<context>
    <name>VideoWorkflowPage</name>
    <message>
        <source>Change file location</source>
        <translation>Cambia posizione file</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Cambia percorso</translation>
    </message>
    <message>
        <source>Open saved folder</source>
        <translation>Apri cartella di salvataggio</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>Posizione file:</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Cartella di origine</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Change path&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Cambia percorso&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Open folder&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Apri cartella&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Elaborazione…</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Cancel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Annulla&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message numerus="yes">
        <source>+ %n more file(s)</source>
        <translation>
            <numerusform>+ %n altro file</numerusform>
            <numerusform>+ altri %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>Start queues these too, with the same marks:</source>
        <translation>All&apos;avvio anche questi vanno in coda, con gli stessi segni:</translation>
    </message>
</context>
</TS>
