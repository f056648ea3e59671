<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新日: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>アップデートを確認 &gt;</translation>
    </message>
</context>
<context>
    <name>AddHomePage</name>
    <message>
        <source>Add Video Watermark</source>
        <translation>動画に透かしを追加</translation>
    </message>
    <message>
        <source>Add customized watermarks (texts or images)</source>
        <translation>オリジナルの透かしを追加（テキストまたは画像）</translation>
    </message>
</context>
<context>
    <name>AddImagePage</name>
    <message>
        <source>Size:</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
</context>
<context>
    <name>AddProcess</name>
    <message>
        <source>No temporary folder for the watermark pictures: %1</source>
        <translation>透かし画像用の一時フォルダーがありません: %1</translation>
    </message>
</context>
<context>
    <name>AddTextPage</name>
    <message>
        <source>Enter text</source>
        <translation>テキストを入力</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>フォント：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色：</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>色を選択</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Back&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;戻る&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AreaRangeMenu</name>
    <message>
        <source>Start here</source>
        <translation>ここから開始</translation>
    </message>
    <message>
        <source>End here</source>
        <translation>ここで終了</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>動画全体</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Reconstruct from motion</source>
        <translation>動きから復元</translation>
    </message>
    <message>
        <source>Remove transparent logo</source>
        <translation>半透明ロゴを除去</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Blur (fast)</source>
        <translation>ぼかし（高速）</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>選択できる範囲は最大10か所です。</translation>
    </message>
    <message>
        <source>Please add a video!</source>
        <translation>動画を追加してください。</translation>
    </message>
    <message>
        <source>New Features are coming soon...</source>
        <translation>新機能は近日公開予定です...</translation>
    </message>
    <message>
        <source>No area covers the picture.</source>
        <translation>画像に重なる範囲がありません。</translation>
    </message>
    <message>
        <source>This image cannot be opened.</source>
        <translation>この画像を開けません。</translation>
    </message>
    <message>
        <source>This file cannot be opened as a video.</source>
        <translation>このファイルは動画として開けません。</translation>
    </message>
    <message>
        <source>No watermark found</source>
        <translation>透かしが見つかりません</translation>
    </message>
</context>
<context>
    <name>BatchSpecs</name>
    <message>
        <source>not a video file</source>
        <translation>動画ファイルではありません</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>another picture shape (%1×%2)</source>
        <translation>画面の形が異なります（%1×%2）</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not take these marks and were not queued:</source>
        <translation>
            <numerusform>%n 個のファイルはこの指定を使えないため、キューに追加されませんでした：</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>not a photo</source>
        <translation>写真ではありません</translation>
    </message>
</context>
<context>
    <name>CancelProcessMessageBox</name>
    <message>
        <source>The video is being processed. Are you sure you want to cancel?</source>
        <translation>動画を処理中です。キャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>check update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>アップデートを確認しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です！</translation>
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
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>Add a text or an image, then select it on the video to change it here.</source>
        <translation>テキストまたは画像を追加し、動画上で選択するとここで編集できます。</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png *.gif)</source>
        <translation>画像ファイル (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>終了すると%1が閉じ、アップデートが中止されます。
終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>FailedMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>The process failed. Please re-upload the video.</source>
        <translation>処理に失敗しました。動画をもう一度アップロードしてください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The output folder cannot take the result. Please choose another folder or free some space.</source>
        <translation>出力フォルダーに結果を保存できません。別のフォルダーを選ぶか、空き容量を増やしてください。</translation>
    </message>
</context>
<context>
    <name>FfmpegJob</name>
    <message>
        <source>The output folder does not accept new files: %1</source>
        <translation>保存先フォルダーに新しいファイルを作成できません：%1</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit code %1.</source>
        <translation>ffmpeg がコード %1 で終了しました。</translation>
    </message>
    <message>
        <source>The result could not be read back.</source>
        <translation>結果を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The result is shorter than the video (%1 s of %2 s).</source>
        <translation>結果が動画より短くなっています（%2 秒中 %1 秒）。</translation>
    </message>
    <message>
        <source>The result has no sound, although the video has.</source>
        <translation>動画には音声がありますが、結果に音声がありません。</translation>
    </message>
    <message>
        <source>The result could not be saved as %1.</source>
        <translation>結果を %1 として保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>FileNotExistsMessageBox</name>
    <message>
        <source>The video has been deleted!
</source>
        <translation>動画は削除されています。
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
        <translation>動画の透かしを除去</translation>
    </message>
    <message>
        <source>Remove watermark from videos with one click</source>
        <translation>ワンクリックで動画の透かしを除去</translation>
    </message>
    <message>
        <source>Remove Image Watermark</source>
        <translation>画像の透かしを除去</translation>
    </message>
    <message>
        <source>Remove watermark from images with one click</source>
        <translation>ワンクリックで画像の透かしを除去</translation>
    </message>
    <message>
        <source>Add Image Watermark</source>
        <translation>透かしを追加</translation>
    </message>
    <message>
        <source>Add self-defined watermarks  (texts or images)</source>
        <translation>テキストや画像の透かしを追加</translation>
    </message>
    <message>
        <source>Add Video Watermark</source>
        <translation>動画に透かしを追加</translation>
    </message>
    <message>
        <source>Add customized watermarks (texts or images)</source>
        <translation>オリジナルの透かしを追加（テキストまたは画像）</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>The picture %1 could not be opened: %2</source>
        <translation>画像 %1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: the file ends before the picture does.</source>
        <translation>画像 %1 は破損しています: 画像の途中でファイルが終わっています。</translation>
    </message>
    <message>
        <source>%1 is no JPEG, PNG, WebP, BMP or TIFF picture.</source>
        <translation>%1 は JPEG、PNG、WebP、BMP、TIFF のいずれの画像でもありません。</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: %2</source>
        <translation>画像 %1 は破損しています: %2</translation>
    </message>
    <message>
        <source>The picture could not be written: %1</source>
        <translation>画像を書き込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ImageJob</name>
    <message>
        <source>The folder %1 takes no new files.</source>
        <translation>フォルダー %1 には新しいファイルを作成できません。</translation>
    </message>
    <message>
        <source>The result could not be saved as %1.</source>
        <translation>結果を %1 として保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>The photo&apos;s details (EXIF, colour profile) could not be written: %1</source>
        <translation>写真の情報 (EXIF、カラープロファイル) を書き込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>JobQueuePanel</name>
    <message>
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>%1 of %2 ended</source>
        <translation>%2 件中 %1 件終了</translation>
    </message>
</context>
<context>
    <name>JobRowWidget</name>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーで表示</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>JobSpec</name>
    <message>
        <source>Removal</source>
        <translation>除去</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>透かし</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;メニュー&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Remove Video
Watermark</source>
        <translation>動画の
透かし除去</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>ヘルプセンター</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add Video
Watermark</source>
        <translation>動画に
透かし追加</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>製品情報</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) did not finish last time. Run them again?</source>
        <translation>
            <numerusform>前回終了しなかったジョブが %n 件あります。もう一度実行しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Run again</source>
        <translation>もう一度実行</translation>
    </message>
    <message>
        <source>Forget them</source>
        <translation>破棄</translation>
    </message>
</context>
<context>
    <name>NoOpenerMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>No program on this computer opens this file. Show it in its folder instead?</source>
        <translation>このコンピューターにはこのファイルを開くプログラムがありません。代わりにフォルダーで表示しますか？</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーで表示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OutputQualityControl</name>
    <message>
        <source>Same as source</source>
        <translation>元と同じ</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>小さいファイル</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>ロスレス</translation>
    </message>
    <message>
        <source>Looks like the original, at about its size.</source>
        <translation>元の画質のまま、ほぼ同じサイズ。</translation>
    </message>
    <message>
        <source>A smaller file; fine detail may soften.</source>
        <translation>小さいファイル。細部がややぼやけることがあります。</translation>
    </message>
    <message>
        <source>Every pixel kept, for editing; very large.</source>
        <translation>全ピクセルを保持、編集向け。非常に大きくなります。</translation>
    </message>
    <message>
        <source>Output quality:</source>
        <translation>出力品質：</translation>
    </message>
    <message>
        <source>Keep the source&apos;s codec</source>
        <translation>元のコーデックを維持</translation>
    </message>
    <message>
        <source>HEVC videos stay HEVC; others are unaffected.</source>
        <translation>HEVC 動画は HEVC のまま。他は変わりません。</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>グラフィックカードを使用</translation>
    </message>
    <message>
        <source>Faster, on this computer&apos;s graphics card.</source>
        <translation>このコンピューターのグラフィックカードで高速に処理。</translation>
    </message>
</context>
<context>
    <name>PhotoAddPage</name>
    <message>
        <source>Add Image Watermark</source>
        <translation>透かしを追加</translation>
    </message>
    <message>
        <source>Add self-defined watermarks  (texts or images)</source>
        <translation>テキストや画像の透かしを追加</translation>
    </message>
</context>
<context>
    <name>PhotoRemovePage</name>
    <message>
        <source>Remove Image Watermark</source>
        <translation>画像の透かしを除去</translation>
    </message>
    <message>
        <source>Remove watermark from images with one click</source>
        <translation>ワンクリックで画像の透かしを除去</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Play / Pause&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;再生 / 一時停止&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Backward 5s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;5秒戻る&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Forward 5s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;5秒進む&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PreviewToggle</name>
    <message>
        <source>Preview result</source>
        <translation>結果をプレビュー</translation>
    </message>
    <message>
        <source>Areas not set to &quot;Blur (fast)&quot; are rebuilt from the pictures before this one.</source>
        <translation>「ぼかし（高速）」以外の範囲は、この画像より前の画像から復元されます。</translation>
    </message>
    <message>
        <source>The saved video also uses the pictures after it and studies the whole video.</source>
        <translation>保存される動画では、後の画像も使い、動画全体を解析します。</translation>
    </message>
    <message>
        <source>Preparing the rebuilt areas: %1%</source>
        <translation>復元する範囲を準備中: %1%</translation>
    </message>
</context>
<context>
    <name>QuitProcessMessageBox</name>
    <message>
        <source>Once quit the software, the process will be terminated. Are you sure you want to quit?</source>
        <translation>ソフトを終了すると、処理は中止されます。終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Remove Video Watermark</source>
        <translation>動画の透かしを除去</translation>
    </message>
    <message>
        <source>Remove watermark from video with one click</source>
        <translation>ワンクリックで動画の透かしを除去</translation>
    </message>
</context>
<context>
    <name>RemoveSuccessMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Congratulations! The watermark has been successfully removed.</source>
        <translation>透かしの除去が完了しました。</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Back&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;戻る&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>ツール：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Add an area to remove&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;除去する範囲を追加&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop search (%1%)</source>
        <translation>検索を停止 (%1%)</translation>
    </message>
    <message>
        <source>Find watermark</source>
        <translation>透かしを検出</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>SuccessMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Congratulations! The watermark has been successfully added.</source>
        <translation>透かしの追加が完了しました。</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
</context>
<context>
    <name>TimeLeftEstimate</name>
    <message>
        <source>Almost done</source>
        <translation>まもなく完了</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>残り約%1秒</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>残り約%1分</translation>
    </message>
    <message>
        <source>About %1 min %2 s left</source>
        <translation>残り約%1分%2秒</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>最新バージョン %1 をご利用中です</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update Available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>新しいバージョン %1 が利用可能です。今すぐアップデートしますか？</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Could not check for updates. Please try again later.</source>
        <translation>アップデートを確認できませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>アップデートを確認しています...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Update Required</source>
        <translation>アップデートが必要です</translation>
    </message>
    <message>
        <source>Version %1 is required to keep using %2. Please update now.</source>
        <translation>%2を引き続きご利用いただくには、バージョン %1 が必要です。今すぐアップデートしてください。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です！</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>最新バージョン %1 をご利用中です</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>アップデートをダウンロード中</translation>
    </message>
    <message>
        <source>Downloading the new version...</source>
        <translation>新しいバージョンをダウンロードしています...</translation>
    </message>
    <message>
        <source>The download did not finish.</source>
        <translation>ダウンロードが完了しませんでした。</translation>
    </message>
    <message>
        <source>Please download the new version from our website.</source>
        <translation>新しいバージョンは公式サイトからダウンロードしてください。</translation>
    </message>
    <message>
        <source>The download is damaged. Please try again.</source>
        <translation>ダウンロードしたファイルが破損しています。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>ここからダウンロード &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>バックグラウンドで実行</translation>
    </message>
    <message>
        <source>The download is complete. Installing the new version...</source>
        <translation>ダウンロードが完了しました。新しいバージョンをインストールしています...</translation>
    </message>
    <message>
        <source>The installer of the new version has been started.</source>
        <translation>新しいバージョンのインストーラーを起動しました。</translation>
    </message>
    <message>
        <source>The new version has been installed.</source>
        <translation>新しいバージョンをインストールしました。</translation>
    </message>
    <message>
        <source>The new version could not be installed.</source>
        <translation>新しいバージョンをインストールできませんでした。</translation>
    </message>
    <message>
        <source>The new version needs administrator rights to install, and they were not given.</source>
        <translation>新しいバージョンのインストールには管理者権限が必要ですが、許可されませんでした。</translation>
    </message>
    <message>
        <source>Show the package in its folder</source>
        <translation>パッケージをフォルダーで表示</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation>動画ファイル (%1)</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ ファイルを追加</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>画像ファイル (%1)</translation>
    </message>
</context>
<context>
    <name>VideoWorkflowPage</name>
    <message>
        <source>Change file location</source>
        <translation>保存先を変更</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>保存先を変更</translation>
    </message>
    <message>
        <source>Open saved folder</source>
        <translation>保存先フォルダーを開く</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>保存先：</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>元のフォルダー</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Change path&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;保存先を変更&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Open folder&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;フォルダーを開く&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Cancel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;キャンセル&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message numerus="yes">
        <source>+ %n more file(s)</source>
        <translation>
            <numerusform>+ ほか %n 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>Start queues these too, with the same marks:</source>
        <translation>開始すると、これらも同じ指定でキューに追加されます：</translation>
    </message>
</context>
</TS>
